/*
 * Holds a recorded lap as a path of points, one per update, and turns it to and from bytes. At
 * blends two neighbouring points to place the ghost at any moment of the lap. EncodeGhost writes a
 * magic tag, the format version, the texts, the ship, the lap time, the checkpoint splits and the
 * path. DecodeGhost reads them back in the same order and refuses any value out of range; a
 * refused read returns an empty ghost with a reason.
 */
#include "race/ghost_lap.h"

#include <algorithm>
#include <cmath>

#include "race/byte_codec.h"

namespace {

using qxbytes::Reader;
using qxbytes::Refusal;
using qxbytes::Writer;

constexpr char kMagic[4] = {'Q', 'X', 'G', 'H'};
constexpr int kMaxSplits = 1000;

// Wraps any angle into [0, 360). For example, -30 becomes 330 and 370 becomes 10.
float Angle(float a) {
  float d = std::fmod(a, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

// Rounds the value, then pins it to the int16 range, so a far coordinate is clamped rather than
// wrapped.
int16_t Pixel(float v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L)); }

}  // namespace

TGhostPoint TGhostLap::At(int ms, int updateInterval) const {
  if (path.empty()) return TGhostPoint{};
  // For example, ms 250 with an interval of 100 gives at 2.5: i is 2 and f is 0.5, halfway between
  // path[2] and path[3]. A moment past the last pair returns the last point.
  const float at = static_cast<float>(std::max(0, ms)) / static_cast<float>(std::max(1, updateInterval));
  const size_t i = static_cast<size_t>(at);
  if (i + 1 >= path.size()) return path.back();
  const float f = at - static_cast<float>(i);
  const TGhostPoint& a = path[i];
  const TGhostPoint& b = path[i + 1];
  // The heading the short way round.
  float turn = Angle(b.direction - a.direction);
  // For example, a=350 and b=10 give a turn of 20, which crosses 0. A=10 and b=350 give 340, which
  // becomes -20.
  if (turn > 180) turn -= 360;
  return TGhostPoint{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, Angle(a.direction + turn * f)};
}

std::string EncodeGhost(const TGhostLap& ghost) {
  Writer w;
  w.Bytes(kMagic, sizeof kMagic);
  w.Number<uint16_t>(kGhostFormatVersion);
  w.Text(ghost.track);
  w.Text(ghost.trackChecksum);
  w.Text(ghost.driver);
  w.Number<uint8_t>(static_cast<uint8_t>(ghost.ship));
  w.Number<int32_t>(ghost.laptime);
  // Only the first 1000 splits are written, and the count written matches them.
  w.Number<uint16_t>(static_cast<uint16_t>(std::min<size_t>(ghost.splits.size(), kMaxSplits)));
  for (size_t i = 0; i < ghost.splits.size() && i < kMaxSplits; ++i) w.Number<int32_t>(ghost.splits[i]);
  w.Number<uint32_t>(static_cast<uint32_t>(ghost.path.size()));
  for (const TGhostPoint& p : ghost.path) {
    w.Number<int16_t>(Pixel(p.x));
    w.Number<int16_t>(Pixel(p.y));
    // The heading is stored in hundredths of a degree. The % 36000 folds a value that rounds up to
    // 36000, such as 359.996, back to 0.
    w.Number<uint16_t>(static_cast<uint16_t>(std::lround(Angle(p.direction) * 100.0f) % 36000));
  }
  return w.Take();
}

TGhostRead DecodeGhost(std::string_view bytes) {
  TGhostRead result;
  if (bytes.size() > kGhostMaxBytes) {
    result.reason = "the ghost is too large";
    return result;
  }
  try {
    Reader r(bytes);
    r.Magic(kMagic, "not a ghost lap");
    const int version = r.Number<uint16_t>();
    if (version != kGhostFormatVersion) throw Refusal("ghost format " + std::to_string(version) + " is not supported");
    TGhostLap& ghost = result.ghost;
    ghost.track = r.Text();
    ghost.trackChecksum = r.Text();
    ghost.driver = r.Text();
    ghost.ship = r.Number<uint8_t>();
    ghost.laptime = r.Number<int32_t>();
    if (ghost.track.empty()) throw Refusal("the track name is empty");
    if (ghost.ship < 1 || ghost.ship > 12) throw Refusal("the ship is out of range");
    if (ghost.laptime <= 0) throw Refusal("the lap time is out of range");
    const int splits = r.Number<uint16_t>();
    if (splits > kMaxSplits) throw Refusal("too many checkpoint times");
    for (int i = 0; i < splits; ++i) {
      const int split = r.Number<int32_t>();
      if (split < 0 || split > ghost.laptime || (!ghost.splits.empty() && split < ghost.splits.back())) {
        throw Refusal("the checkpoint times are out of order");
      }
      ghost.splits.push_back(split);
    }
    const uint32_t points = r.Number<uint32_t>();
    // Each point takes 6 bytes, so a larger count could never be read in full. The check comes
    // before the reserve.
    if (points == 0 || points > (bytes.size() / 6)) throw Refusal("the path's length is out of range");
    ghost.path.reserve(points);
    for (uint32_t i = 0; i < points; ++i) {
      TGhostPoint p;
      p.x = r.Number<int16_t>();
      p.y = r.Number<int16_t>();
      const uint16_t heading = r.Number<uint16_t>();
      if (heading >= 36000) throw Refusal("a heading is out of range");
      p.direction = static_cast<float>(heading) / 100.0f;
      ghost.path.push_back(p);
    }
    if (!r.AtEnd()) throw Refusal("unexpected bytes after the end");
    result.ok = true;
  } catch (const Refusal& refusal) {
    result.reason = refusal.what();
    // The partly read ghost is cleared, so a refusal never hands back half a lap.
    result.ghost = TGhostLap{};
  }
  return result;
}
