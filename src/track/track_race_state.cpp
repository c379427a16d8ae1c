// The race's side of the track in a saved race. The lap record is the save folder's, not the
// race's: two machines racing the same race hold different ones.
#include "core/state_bytes.h"
#include "track/track.h"

void TTrack::SaveRaceState(TStateWriter& out) const {
  out.Part("track");
  out.Put(mode);
  out.Put(racestatus);
  out.Put(racestarttime);
  out.Put(gridstarttime);
  out.Put(totallaps);
  out.Put(timelimit);
  out.Part("pads");
  out.Put(static_cast<uint32_t>(l_objects.size()));
  for (const TTileData& object : l_objects) out.Put(object.life);
}

void TTrack::LoadRaceState(TStateReader& in) {
  in.Get(mode);
  in.Get(racestatus);
  in.Get(racestarttime);
  in.Get(gridstarttime);
  in.Get(totallaps);
  in.Get(timelimit);
  // The pads are the track's own: a race saved on another layout is not this race.
  if (in.Get<uint32_t>() != l_objects.size()) throw TStateRefusal("the saved race was run on another track");
  for (TTileData& object : l_objects) in.Get(object.life);
}
