// Writes the seed corpus of every fuzz target, one folder per target named after it:
//   make_fuzz_seeds OUT SOURCE_ROOT TRACKS
// Text readers start from the game's own files (Engine.ini, Tournaments.ini, the language
// file in small well-formed pieces, every skin file, the credits, the built tracks); the
// picture and sample loaders from small pictures and sounds made here with the generators'
// own writers; the leaderboard answer reader from tables written as the service writes them.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "net/net_messages.h"
#include "race/ghost_lap.h"
#include "race/replay_codec.h"
#include "raster/jpeg_file.h"
#include "raster/png_file.h"
#include "synth/ogg_writer.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

// An emptied folder for one target's seeds, so that no seed of an earlier build stays.
fs::path Folder(const fs::path& out, const std::string& target) {
  const fs::path folder = out / target;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void CopyInto(const fs::path& folder, const fs::path& file, const std::string& name) {
  WriteText(folder / name, ReadText(file));
}

// The tournaments file whole, and each tournament of it alone.
void TournamentSeeds(const fs::path& folder, const fs::path& file) {
  const std::string all = ReadText(file);
  WriteText(folder / "Tournaments.ini", all);
  size_t at = all.find("name=");
  for (int n = 0; at != std::string::npos; ++n) {
    const size_t next = all.find("name=", at + 1);
    WriteText(folder / ("tournament_" + std::to_string(n) + ".ini"), all.substr(at, next - at));
    at = next;
  }
}

// The language file in pieces of a few tags each, every piece a whole document with the
// file's own root element, so that the fuzzer starts from short inputs the reader accepts.
void LanguageSeeds(const fs::path& folder, const fs::path& file) {
  const std::string all = ReadText(file);
  const size_t rootStart = all.find("<language");
  const size_t rootEnd = all.find('>', rootStart);
  const size_t close = all.rfind("</language>");
  if (rootStart == std::string::npos || rootEnd == std::string::npos || close == std::string::npos) {
    std::fprintf(stderr, "%s has no language element\n", file.c_str());
    std::exit(1);
  }
  const std::string head = all.substr(0, rootEnd + 1) + "\n";
  constexpr int kTagsPerPiece = 4;
  size_t at = all.find("<tag", rootEnd);
  for (int piece = 0; at != std::string::npos && at < close; ++piece) {
    size_t end = at;
    for (int t = 0; t < kTagsPerPiece && end != std::string::npos; ++t) {
      end = all.find("</tag>", end);
      if (end != std::string::npos) end += 6;
    }
    if (end == std::string::npos || end > close) end = close;
    WriteText(folder / ("piece_" + std::to_string(piece) + ".blf"), head + all.substr(at, end - at) + "\n</language>\n");
    at = all.find("<tag", end);
  }
}

void SkinSeeds(const fs::path& folder, const fs::path& skin) {
  for (const auto& entry : fs::recursive_directory_iterator(skin)) {
    if (entry.path().extension() != ".xml") continue;
    const std::string name = fs::relative(entry.path(), skin).string();
    std::string flat = name;
    for (char& c : flat) {
      if (c == '/') c = '_';
    }
    CopyInto(folder, entry.path(), flat);
  }
}

void TrackSeeds(const fs::path& folder, const fs::path& tracks) {
  for (const auto& entry : fs::directory_iterator(tracks)) {
    if (entry.path().extension() == ".trk") CopyInto(folder, entry.path(), entry.path().filename().string());
  }
}

// Tables as the service answers them: "name,time," per row, best first.
void LeaderboardSeeds(const fs::path& folder) {
  const char* names[] = {"ann", "bob", "J\xC3\xBCrgen O'Neil", "zoe"};
  std::string table;
  for (int i = 0; i < 4; ++i) table += std::string(names[i]) + "," + std::to_string(61000 + i * 1250) + ",";
  // The first line is the name the target highlights; the rest is the answer.
  WriteText(folder / "four_rows", std::string("bob\n") + table);
  WriteText(folder / "no_trailing_comma", "bob\n" + table.substr(0, table.size() - 1));
  WriteText(folder / "empty", "ann\n");
  WriteText(folder / "not_a_number", "ann\nann,61.5,bob,-3,");
}

// A small gradient, w x h, channels 3 or 4.
std::vector<uint8_t> Gradient(int w, int h, int channels) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixels.push_back(uint8_t(x * 255 / w));
      pixels.push_back(uint8_t(y * 255 / h));
      pixels.push_back(uint8_t((x + y) * 16));
      if (channels == 4) pixels.push_back(uint8_t(255 - x * 20));
    }
  }
  return pixels;
}

void Put16(std::string& b, uint32_t v) {
  b += char(v & 0xFF);
  b += char((v >> 8) & 0xFF);
}
void Put32(std::string& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// An uncompressed Windows bitmap of bits 1, 4, 8 (grey palette), 24 or 32; bottom-up unless
// topDown.
std::string Bitmap(int w, int h, int bits, bool topDown) {
  const int paletteSize = bits <= 8 ? 1 << bits : 0;
  const uint32_t stride = ((uint32_t(w) * uint32_t(bits) + 31) / 32) * 4;
  const uint32_t offset = 14 + 40 + uint32_t(paletteSize) * 4;
  std::string b = "BM";
  Put32(b, offset + stride * uint32_t(h));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, 40);
  Put32(b, uint32_t(w));
  Put32(b, topDown ? uint32_t(-h) : uint32_t(h));
  Put16(b, 1);
  Put16(b, uint32_t(bits));
  for (int i = 0; i < 6; ++i) Put32(b, i == 4 ? uint32_t(paletteSize) : 0);
  for (int i = 0; i < paletteSize; ++i) {
    const uint8_t level = uint8_t(i * 255 / (paletteSize - 1));
    b += std::string(3, char(level)) + '\0';
  }
  for (int y = 0; y < h; ++y) {
    std::string row(stride, '\0');
    for (int x = 0; x < w; ++x) {
      const uint8_t value = uint8_t((x * 37 + y * 11) & 0xFF);
      if (bits >= 24) {
        for (int c = 0; c < bits / 8; ++c) row[size_t(x * bits / 8 + c)] = char(value + c * 40);
      } else {
        const int index = value % paletteSize, per = 8 / bits;
        row[size_t(x / per)] = char(uint8_t(row[size_t(x / per)]) | index << ((per - 1 - x % per) * bits));
      }
    }
    b += row;
  }
  return b;
}

void PictureSeeds(const fs::path& folder) {
  std::string error;
  const bool written = raster::WritePng((folder / "rgb.png").string(), {7, 5, 3, Gradient(7, 5, 3)}, &error) &&
                       raster::WritePng((folder / "rgba.png").string(), {6, 4, 4, Gradient(6, 4, 4)}, &error) &&
                       raster::WriteJpeg((folder / "rgb.jpg").string(), 16, 8, Gradient(16, 8, 3), 80, &error);
  if (!written) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  for (const int bits : {1, 4, 8, 24, 32}) {
    WriteText(folder / ("bits" + std::to_string(bits) + ".bmp"), Bitmap(9, 3, bits, false));
  }
  WriteText(folder / "top_down.bmp", Bitmap(5, 4, 24, true));
}

void SampleSeeds(const fs::path& folder) {
  synth::Mono tone(synth::Frames(0.02));
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = float((i % 50) < 25 ? 0.3 : -0.3);
  synth::Stereo stereo(tone.size());
  stereo.left = tone;
  synth::VorbisSettings low;
  low.rate = 11025;
  low.quality = -0.1f;
  const bool written = synth::WriteBytes((folder / "mono.ogg").string(), synth::EncodeVorbis(tone, low)) &&
                       synth::WriteBytes((folder / "stereo.ogg").string(), synth::EncodeVorbis(stereo, low));
  if (!written) std::exit(1);
}

}  // namespace

// A short race's replay, the same in the older format, a race of two, and one with a long
// held run: the reader's every section.
void ReplaySeeds(const fs::path& folder) {
  TReplay replay;
  replay.gameVersion = "1.11";
  replay.track = "Ruze";
  replay.trackChecksum = std::string(64, 'a');
  replay.settingsChecksum = std::string(64, 'b');
  replay.seed = 12345;
  replay.startedAt = 1700000000;
  for (int id = 1; id <= 12; ++id) {
    TReplayShip ship;
    ship.id = id;
    ship.controller = id == 3 ? 1 : 0;
    ship.position = id;
    ship.shield = 1.5;
    ship.x = static_cast<float>(100 * id);
    replay.ships.push_back(ship);
  }
  for (int update = 0; update < 400; ++update) replay.controls.Append(static_cast<uint8_t>((update / 37) % 5 == 0 ? 4 : 5));
  WriteText(folder / "race.qxr", EncodeReplay(replay));
  TReplay older = replay;
  older.fileFormat = 1;
  WriteText(folder / "race_v1.qxr", EncodeReplay(older));
  TReplay two = replay;
  two.ships[6].controller = 2;
  two.computerDrove = TReplay::kComputerDrovePlayer2;
  for (int update = 0; update < 400; ++update) two.controls2.Append(static_cast<uint8_t>((update / 23) % 3 ? 1 : 6));
  WriteText(folder / "two_players.qxr", EncodeReplay(two));
  TReplay online = two;
  online.ships[8].controller = 3;
  online.morePeople.resize(1);
  for (int update = 0; update < 400; ++update) online.morePeople[0].Append(static_cast<uint8_t>(update < 300 ? 4 : 0x80));
  online.names = {"Ann", "Bo, \"the fast\"", "Cy"};
  WriteText(folder / "online.qxr", EncodeReplay(online));
  replay.ships.resize(1);
  replay.controls.Clear();
  replay.controls.AppendRun(4, 200000);
  replay.ending = TReplayEnding::CalledOff;
  WriteText(folder / "held.qxr", EncodeReplay(replay));
}

// One of each online message, the controls of held keys and the computer taking a person.
void NetMessageSeeds(const fs::path& folder) {
  TNetLobby lobby;
  lobby.server = "Evening";
  lobby.track = "Ruze";
  lobby.wanted = 3;
  lobby.people = {{1, "Ann", 3, true, true}, {2, "Bo", 7, false, true}};
  TNetConfirmed confirmed;
  confirmed.first = 40;
  confirmed.people = 3;
  for (int step = 0; step < 20; ++step) {
    for (uint8_t p = 0; p < 3; ++p) confirmed.states.push_back(static_cast<uint8_t>(step > 10 && p == 2 ? 0x80 : 4 + (step / 7)));
  }
  const std::vector<TNetMessage> messages = {
      TNetHello{kNetProtocolVersion, "1.11", std::string(64, 'a'), "Ann", 3, false}, TNetRefused{"the race is full"},
      TNetWelcome{2}, lobby, TNetReady{true}, TNetChat{1, "gg"}, TNetStart{std::string(100, 'x')},
      TNetControls{40, {4, 4, 5, 5, 6}, 123456, 38}, confirmed, TNetHash{60, 0x0123456789ABCDEFull},
      TNetResync{60, std::string(300, 'y')}, TNetEnd{4000, 0}};
  int n = 0;
  for (const TNetMessage& message : messages) WriteText(folder / ("message_" + std::to_string(++n)), EncodeNetMessage(message));
}

// A short ghost lap with its checkpoint times.
void GhostSeeds(const fs::path& folder) {
  TGhostLap ghost;
  ghost.track = "Ruze";
  ghost.trackChecksum = std::string(64, 'c');
  ghost.ship = 3;
  ghost.laptime = 1600;
  ghost.splits = {400, 900};
  for (int i = 0; i < 100; ++i) ghost.path.push_back(TGhostPoint{static_cast<float>(10 * i), 50, static_cast<float>(i)});
  WriteText(folder / "lap.qxg", EncodeGhost(ghost));
}

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUT SOURCE_ROOT TRACKS\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1], root = argv[2], tracks = argv[3];
  CopyInto(Folder(out, "fuzz_settings"), root / "data/Settings/Engine.ini", "Engine.ini");
  TournamentSeeds(Folder(out, "fuzz_tournaments"), root / "data/Settings/Tournaments.ini");
  LanguageSeeds(Folder(out, "fuzz_language_file"), root / "data/Languages/QX.blf");
  SkinSeeds(Folder(out, "fuzz_skin"), root / "data/Skin");
  CopyInto(Folder(out, "fuzz_credits"), root / "assets/Credits.txt", "Credits.txt");
  TrackSeeds(Folder(out, "fuzz_load_track"), tracks);
  LeaderboardSeeds(Folder(out, "fuzz_parse_leaderboard"));
  ReplaySeeds(Folder(out, "fuzz_replay"));
  GhostSeeds(Folder(out, "fuzz_ghost"));
  NetMessageSeeds(Folder(out, "fuzz_net_message"));
  PictureSeeds(Folder(out, "fuzz_pictures"));
  SampleSeeds(Folder(out, "fuzz_ogg_sample"));
  return 0;
}
