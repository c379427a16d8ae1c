/*
 * Writes and reads the replay file in one fixed field order: magic, version, race settings, grid,
 * player 1's controls, then from version 2 the computer mark and player 2's record, and from
 * version 3 the further people, their names and the assist byte. EncodeReplay and DecodeReplay
 * must walk the same fields with the same widths. Each Read helper refuses a bad value by throwing
 * Refusal, and DecodeReplay turns that into a reason and an empty replay. EncodeReplay writes the
 * oldest version that an older file's content still fits.
 */
#include "race/replay_codec.h"

#include "core/game_types.h"
#include "race/byte_codec.h"


namespace {

using qxbytes::Reader;
using qxbytes::Refusal;
using qxbytes::Writer;

constexpr char kMagic[4] = {'Q', 'X', 'R', 'P'};
constexpr size_t kChecksumBytes = 64;  // SHA-256 as hex

// Id, controller, racing line and position each go out as one byte. ReadShip reads back the same
// fields in the same order and widths.
void WriteShip(Writer& w, const TReplayShip& ship) {
  w.Number<uint8_t>(static_cast<uint8_t>(ship.id));
  w.Number<uint8_t>(static_cast<uint8_t>(ship.controller));
  w.Number<int32_t>(ship.pts);
  w.Number<int32_t>(ship.randno);
  w.Number<uint8_t>(static_cast<uint8_t>(ship.racingline));
  w.Number<uint8_t>(static_cast<uint8_t>(ship.position));
  for (double stat : {ship.shield, ship.handling, ship.accel, ship.topspeed}) w.Number<double>(stat);
  for (float at : {ship.x, ship.y, ship.direction}) w.Number<float>(at);
}

TReplayShip ReadShip(Reader& r, int version) {
  TReplayShip ship;
  ship.id = r.Number<uint8_t>();
  ship.controller = r.Number<uint8_t>();
  ship.pts = r.Number<int32_t>();
  ship.randno = r.Number<int32_t>();
  ship.racingline = r.Number<uint8_t>();
  ship.position = r.Number<uint8_t>();
  ship.shield = r.Number<double>();
  ship.handling = r.Number<double>();
  ship.accel = r.Number<double>();
  ship.topspeed = r.Number<double>();
  ship.x = r.Number<float>();
  ship.y = r.Number<float>();
  ship.direction = r.Number<float>();
  // This bound keeps CheckShips' seen array in range. It is checked here, before any ship is
  // indexed.
  if (ship.id < 1 || ship.id > kReplayMaxShips) throw Refusal("a ship's team is out of range");
  // Version 1 was written before a second player could race, 2 before online races.
  if (ship.controller > (version == 1 ? 1 : version == 2 ? 2 : kMaxPeople)) {
    throw Refusal("a ship's controller is out of range");
  }
  if (ship.racingline > 9) throw Refusal("a ship's racing line is out of range");
  return ship;
}

// This runs only after every ship has passed ReadShip, whose bounds keep id and controller within
// these arrays. Controller 0 is not counted, so any number of ships may carry it.
void CheckShips(const std::vector<TReplayShip>& ships) {
  bool seen[kReplayMaxShips + 1] = {};
  int players[kMaxPeople + 1] = {};
  for (const TReplayShip& ship : ships) {
    if (seen[ship.id]) throw Refusal("a ship is on the grid twice");
    seen[ship.id] = true;
    if (ship.controller > 0 && ++players[ship.controller] > 1) throw Refusal("a player drives two ships");
  }
}

// Only lowercase is accepted: 64 hex digits that contain an uppercase letter are refused.
void CheckChecksum(const std::string& text) {
  if (text.size() != kChecksumBytes) throw Refusal("a checksum is broken");
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) throw Refusal("a checksum is broken");
  }
}

// Each range check comes right after its read, so a refused file stops at its first bad field. The
// keep mark must be exactly 0 or 1 and the ending 0 to 2, rather than any nonzero byte.
void ReadRace(Reader& r, TReplay& replay) {
  replay.gameVersion = r.Text();
  replay.track = r.Text();
  if (replay.track.empty()) throw Refusal("the track name is empty");
  replay.trackChecksum = r.Text();
  CheckChecksum(replay.trackChecksum);
  replay.settingsChecksum = r.Text();
  CheckChecksum(replay.settingsChecksum);
  replay.raceType = r.Number<uint8_t>();
  replay.difficulty = r.Number<uint8_t>();
  replay.laps = r.Number<uint8_t>();
  if (replay.raceType < 1 || replay.raceType > 5) throw Refusal("the race type is out of range");
  if (replay.difficulty < 1 || replay.difficulty > 3) throw Refusal("the difficulty is out of range");
  if (replay.laps < 1 || replay.laps > 99) throw Refusal("the number of laps is out of range");
  replay.seed = r.Number<uint64_t>();
  replay.startedAt = r.Number<int64_t>();
  const uint8_t keep = r.Number<uint8_t>();
  if (keep > 1) throw Refusal("the keep mark is broken");
  replay.keep = keep == 1;
  const uint8_t ending = r.Number<uint8_t>();
  if (ending > 2) throw Refusal("the race's ending is unknown");
  replay.ending = static_cast<TReplayEnding>(ending);
  replay.playerPlace = r.Number<uint8_t>();
  replay.playerBestLap = r.Number<int32_t>();
}

void ReadShips(Reader& r, TReplay& replay, int version) {
  // Duplicate ids and a person driving two ships can only be found once the whole grid is read.
  const int count = r.Number<uint8_t>();
  if (count < 1 || count > kReplayMaxShips) throw Refusal("the number of ships is out of range");
  for (int i = 0; i < count; ++i) replay.ships.push_back(ReadShip(r, version));
  CheckShips(replay.ships);
}

// One player's control record; whose names it in the reasons ("" for player 1's).
// Online records (version 3) may mark steps the computer drove.
void ReadControls(Reader& r, TReplayControls& controls, const std::string& whose, int version) {
  const uint32_t updates = r.Number<uint32_t>();
  const uint32_t runs = r.Number<uint32_t>();
  // Each run counts at least one update, so more runs than updates can never add up. A record like
  // that is refused before its runs are read.
  if (updates > kReplayMaxUpdates || runs > updates) throw Refusal("the " + whose + "control record is too long");
  for (uint32_t i = 0; i < runs; ++i) {
    const uint8_t states = r.Number<uint8_t>();
    if ((states & kComputerHoldsBit) && version < 3) throw Refusal("a control state is out of range");
    const uint32_t count = r.Varint();
    // Comparing against the updates still missing, rather than adding to the total, keeps the sum
    // from wrapping. For example, with 10 updates declared and 7 read so far, a run of 4 is
    // refused.
    if (count == 0 || count > updates - controls.Updates()) {
      throw Refusal("the " + whose + "control record does not add up");
    }
    controls.AppendRun(states, count);
  }
  // A record whose runs stop short of the declared total is refused as well.
  if (controls.Updates() != updates) throw Refusal("the " + whose + "control record does not add up");
}

void WriteControls(Writer& w, const TReplayControls& controls) {
  // The totals come first, because ReadControls checks each run against them.
  w.Number<uint32_t>(controls.Updates());
  w.Number<uint32_t>(static_cast<uint32_t>(controls.Runs().size()));
  for (const TReplayControls::Run& run : controls.Runs()) {
    w.Number<uint8_t>(run.states);
    w.Varint(run.count);
  }
}

// Version 2's tail: who the computer drove, then player 2's record, as long as player 1's.
void ReadSecondPlayer(Reader& r, TReplay& replay, int version) {
  replay.computerDrove = r.Number<uint8_t>();
  // Either bit or both may be set, so the values 0 to 3 are accepted.
  if (replay.computerDrove > (TReplay::kComputerDroveAllPlayers | TReplay::kComputerDrovePlayer2)) {
    throw Refusal("the computer driver's mark is broken");
  }
  ReadControls(r, replay.controls2, "second player's ", version);
  if (replay.controls2.Updates() != replay.controls.Updates()) {
    throw Refusal("the two players' control records differ in length");
  }
}

// Names are cut to this length when written and refused above it when read.
constexpr size_t kMaxNameBytes = 64;

// Version 3's part after player 2's record: an online race's further people's records, then
// the people's names.
void ReadOnlinePeople(Reader& r, TReplay& replay) {
  const int more = r.Number<uint8_t>();
  // Players 1 and 2 already have their own records, so at most kMaxPeople - 2 more can follow.
  if (more > kMaxPeople - 2) throw Refusal("the number of people is out of range");
  replay.morePeople.resize(static_cast<size_t>(more));
  for (int i = 0; i < more; ++i) {
    TReplayControls& record = replay.morePeople[static_cast<size_t>(i)];
    ReadControls(r, record, "player " + std::to_string(i + 3) + "'s ", 3);
    if (record.Updates() != replay.controls.Updates()) throw Refusal("the people's control records differ in length");
  }
  // This is checked only now that People() knows how many records exist. A version 3 ship may name
  // a controller up to kMaxPeople, but it is refused unless that person has a record.
  for (const TReplayShip& ship : replay.ships) {
    if (ship.controller > replay.People()) throw Refusal("a ship's person has no control record");
  }
  const int names = r.Number<uint8_t>();
  if (names > kMaxPeople) throw Refusal("the number of names is out of range");
  for (int i = 0; i < names; ++i) {
    replay.names.push_back(r.Text());
    if (replay.names.back().size() > kMaxNameBytes) throw Refusal("a name is too long");
  }
}

void WriteOnlinePeople(Writer& w, const TReplay& replay) {
  w.Number<uint8_t>(static_cast<uint8_t>(replay.morePeople.size()));
  for (const TReplayControls& record : replay.morePeople) {
    TReplayControls padded = record;
    // The copy is padded with nothing-held updates up to player 1's length, because
    // ReadOnlinePeople refuses any other length. The replay itself is not changed.
    if (padded.Updates() < replay.controls.Updates()) padded.AppendRun(0, replay.controls.Updates() - padded.Updates());
    WriteControls(w, padded);
  }
  w.Number<uint8_t>(static_cast<uint8_t>(replay.names.size()));
  for (const std::string& name : replay.names) w.Text(name.substr(0, kMaxNameBytes));
}

// Version 3's last byte: whether the steering assist was on.
void ReadAssist(Reader& r, TReplay& replay) {
  const uint8_t assist = r.Number<uint8_t>();
  if (assist > 1) throw Refusal("the assist mark is broken");
  replay.assist = assist == 1;
}

}  // namespace

std::string EncodeReplay(const TReplay& replay) {
  // A replay read from an older file is written back in its own format when it holds nothing
  // newer, so marking it to keep changes nothing else in it.
  const bool online = replay.NeedsOnlineFormat();
  int version = kReplayFormatVersion;
  // Example: a file read as format 1 that holds player 2's ship gets kReplayFormatVersion. A
  // format 2 file with neither assist nor online content stays format 2. A replay made here
  // (fileFormat 0) always gets kReplayFormatVersion.
  if (replay.fileFormat == 1 && !replay.NeedsSecondPlayerFormat() && !replay.assist && !online) version = 1;
  if (replay.fileFormat == 2 && !replay.assist && !online) version = 2;
  Writer w;
  w.Bytes(kMagic, sizeof kMagic);
  w.Number<uint16_t>(static_cast<uint16_t>(version));
  w.Text(replay.gameVersion);
  w.Text(replay.track);
  w.Text(replay.trackChecksum);
  w.Text(replay.settingsChecksum);
  w.Number<uint8_t>(static_cast<uint8_t>(replay.raceType));
  w.Number<uint8_t>(static_cast<uint8_t>(replay.difficulty));
  w.Number<uint8_t>(static_cast<uint8_t>(replay.laps));
  w.Number<uint64_t>(replay.seed);
  w.Number<int64_t>(replay.startedAt);
  w.Number<uint8_t>(replay.keep ? 1 : 0);
  w.Number<uint8_t>(static_cast<uint8_t>(replay.ending));
  w.Number<uint8_t>(static_cast<uint8_t>(replay.playerPlace));
  w.Number<int32_t>(replay.playerBestLap);
  w.Number<uint8_t>(static_cast<uint8_t>(replay.ships.size()));
  for (const TReplayShip& ship : replay.ships) WriteShip(w, ship);
  WriteControls(w, replay.controls);
  // Version 1 ends here, matching DecodeReplay, which reads the second player's part only from
  // version 2 on.
  if (version == 1) return w.Take();
  w.Number<uint8_t>(replay.computerDrove);
  // Player 2's record is as long as player 1's even when nobody sat in player 2's seat.
  TReplayControls second = replay.controls2;
  if (second.Updates() < replay.controls.Updates()) second.AppendRun(0, replay.controls.Updates() - second.Updates());
  WriteControls(w, second);
  if (version >= 3) {
    WriteOnlinePeople(w, replay);
    // Last, so that the leaderboard service reads it without reading the records.
    w.Number<uint8_t>(replay.assist ? 1 : 0);
  }
  return w.Take();
}

TReplayRead DecodeReplay(std::string_view bytes) {
  TReplayRead result;
  // The size is checked before any parsing, so an oversized input is refused without being read.
  if (bytes.size() > kReplayMaxBytes) {
    result.reason = "the file is too large to be a replay";
    return result;
  }
  try {
    Reader r(bytes);
    r.Magic(kMagic, "not a replay file");
    const int version = r.Number<uint16_t>();
    if (version < 1 || version > kReplayFormatVersion) {
      throw Refusal("replay format " + std::to_string(version) + " is not supported");
    }
    // Recording the version read lets EncodeReplay write the replay back in that same format.
    result.replay.fileFormat = version;
    ReadRace(r, result.replay);
    ReadShips(r, result.replay, version);
    ReadControls(r, result.replay.controls, "", version);
    if (version >= 2) ReadSecondPlayer(r, result.replay, version);
    if (version >= 3) {
      ReadOnlinePeople(r, result.replay);
      ReadAssist(r, result.replay);
    }
    // Trailing bytes are refused, so every byte of the file is accounted for.
    if (!r.AtEnd()) throw Refusal("unexpected bytes after the end");
    result.ok = true;
  } catch (const Refusal& refusal) {
    result.reason = refusal.what();
    // A refused file leaves no half-read fields behind; the caller gets ok false and the reason.
    result.replay = TReplay{};
  }
  return result;
}
