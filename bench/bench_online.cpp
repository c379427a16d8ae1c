// Online races between processes on loopback, the link made bad on purpose: a server and
// scripted people race each track given (all thirteen built-in ones unless named), and the
// benchmark prints for each whether every table and the server record's replay agree, the
// desyncs, each person's worst frame of running on and rolling back, the longest rollback, the
// bytes a second each way, and the passes that caught up on a stall of the server's word (a
// busy machine) rather than rolled back.
//
//   bench_online [--people N] [--laps L] [--delay MS] [--jitter MS] [--loss PCT] [TRACK ...]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TOptions {
  int people = 3;
  int laps = 3;
  int delay = 50, jitter = 20, loss = 5;
  std::vector<std::string> tracks;
};

const char* const kBuiltIn[] = {"Babstar", "Dreksu", "Kefla",  "Lazcon",  "Mexxin",   "Plazmina", "Qatt",
                                "Ruze",    "Sattiros", "Test_Track", "Traztan", "Vozeru", "Zekkeron"};

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Table(const std::string& output) {
  const size_t start = output.find("Place ");
  if (start == std::string::npos) return std::string();
  std::istringstream in(output.substr(start));
  std::string line, table;
  for (int n = 0; n < 13 && std::getline(in, line); ++n) table += line + "\n";
  return table;
}

// The number after label in text, or -1.
double After(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  return at == std::string::npos ? -1 : std::atof(text.c_str() + at + label.size());
}

bool ParseOptions(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool valued = arg == "--people" || arg == "--laps" || arg == "--delay" || arg == "--jitter" || arg == "--loss";
    if (valued && i + 1 < argc) {
      const int value = std::atoi(argv[++i]);
      (arg == "--people" ? options.people : arg == "--laps" ? options.laps : arg == "--delay" ? options.delay
                                          : arg == "--jitter" ? options.jitter : options.loss) = value;
    } else if (!arg.empty() && arg[0] != '-') {
      options.tracks.push_back(arg);
    } else {
      return false;
    }
  }
  options.people = std::clamp(options.people, 1, 12);
  if (options.tracks.empty()) options.tracks.assign(std::begin(kBuiltIn), std::end(kBuiltIn));
  return true;
}

struct TTrackFigures {
  bool agree = false;
  int desyncs = 0;
  double worstFrame = 0, sent = 0, received = 0;
  int longestRollback = 0;
  int catchUps = 0;
};

// Writes one bash script that starts the server and every person in the background, waits for them
// all, then plays the server's record back headless; the figures come from the captured outputs.
TTrackFigures RaceOnline(const TOptions& options, const std::string& track, int round) {
  // A single folder per benchmark process, reused for every track and emptied first so that
  // outputs of the race before cannot be read as this race's.
  const std::string dir = std::filesystem::temp_directory_path() / ("qx_online_bench_" + std::to_string(getpid()) + "/");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The port moves with the round so each track's server gets a fresh one, always within 20000 to
  // 39999: a process id of 12345 in round 1 gives 20000 + 12346 = 32346.
  const int port = 20000 + (getpid() + round) % 20000;
  // Each program gets its own data folder under dir, silent audio drivers, a 900-second limit and
  // its output in name.out; the trailing & puts it in the background.
  const auto run = [&](const std::string& name, const std::string& args) {
    return "(mkdir -p '" + dir + name + "' && XDG_DATA_HOME='" + dir + name +
           "' ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy timeout 900 ./Quorvex " + args + " > '" + dir + name +
           ".out' 2>&1) &\n";
  };
  // The server's seed is the round number; the half-second pause comes before any person joins,
  // giving the server time to start listening.
  std::string script = "cd '" QX_GAME_DIR "'\n" +
                       run("server", "--serve --race " + track + " --players " + std::to_string(options.people) +
                                         " --laps " + std::to_string(options.laps) + " --seed " + std::to_string(round) +
                                         " --port " + std::to_string(port) + " --record '" + dir + "server.qxr'") +
                       "sleep 0.5\n";
  // Chosen by p % 3, so person 1 is steady, 2 and 3 are novices, 4 steady again.
  const char* drivers[] = {"novice", "steady", "novice"};
  for (int p = 1; p <= options.people; ++p) {
    char sim[160];
    // Each person's simulated link has its own seed, p, so the losses and delays differ between
    // people while delay, jitter and loss are shared.
    std::snprintf(sim, sizeof sim, "delay=%d,jitter=%d,loss=%d,seed=%d", options.delay, options.jitter, options.loss, p);
    script += run("p" + std::to_string(p), "--join 127.0.0.1:" + std::to_string(port) + " --headless --name P" +
                                               std::to_string(p) + " --driver " + drivers[p % 3] + " --seed " +
                                               std::to_string(p) + " --net-sim " + sim);
  }
  // A bare wait returns zero, so the script's status is the replay run's alone: a failing server
  // or person shows only through the tables and figures.
  script += "wait\nXDG_DATA_HOME='" + dir + "server' ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ./Quorvex --replay '" + dir +
            "server.qxr' --headless > '" + dir + "replay.out' 2>&1\n";
  std::ofstream(dir + "race.sh") << script;
  TTrackFigures figures;
  // On failure the default figures come back, with agree false, so the track is reported as
  // differing.
  if (std::system(("bash '" + dir + "race.sh'").c_str()) != 0) return figures;
  const std::string server = ReadText(dir + "server.out");
  const std::string table = Table(server);
  // An empty server table never counts as agreement, even if the replay printed nothing too.
  figures.agree = !table.empty() && Table(ReadText(dir + "replay.out")) == table;
  // After gives -1 when the label is missing; clamping at zero keeps that from lowering the count.
  figures.desyncs = static_cast<int>(std::max(0.0, After(server, "Desyncs: ")));
  for (int p = 1; p <= options.people; ++p) {
    const std::string output = ReadText(dir + "p" + std::to_string(p) + ".out");
    figures.agree = figures.agree && Table(output) == table;
    figures.desyncs += static_cast<int>(std::max(0.0, After(output, "Desyncs: ")));
    // Worst frame, longest rollback, sent and received take the highest person's figure, and a
    // missing label's -1 never beats the starting zero; desyncs and catch-ups are summed instead.
    figures.worstFrame = std::max(figures.worstFrame, After(output, "worst frame "));
    figures.longestRollback = std::max(figures.longestRollback, static_cast<int>(After(output, "longest rollback ")));
    figures.sent = std::max(figures.sent, After(output, "sent "));
    figures.received = std::max(figures.received, After(output, "received "));
    figures.catchUps += static_cast<int>(std::max(0.0, After(output, "catch-ups ")));
  }
  std::filesystem::remove_all(dir);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::puts("usage: bench_online [--people N] [--laps L] [--delay MS] [--jitter MS] [--loss PCT] [TRACK ...]");
    return 2;
  }
  // The round trip printed is twice the one-way delay: 50 ms gives 100 ms.
  std::printf("online races: %d people, %d laps, link %d ms each way (round trip %d ms), jitter %d ms, loss %d %%\n",
              options.people, options.laps, options.delay, 2 * options.delay, options.jitter, options.loss);
  std::printf("%-12s %-7s %8s %12s %9s %12s %12s %10s\n", "track", "tables", "desyncs", "worst frame", "rollback",
              "sent B/s", "received B/s", "catch-ups");
  int disagreed = 0, desyncs = 0;
  TTrackFigures worst;
  int round = 0;
  for (const std::string& track : options.tracks) {
    // Rounds start at 1 and feed the server's seed and the port offset.
    const TTrackFigures f = RaceOnline(options, track, ++round);
    std::printf("%-12s %-7s %8d %9.2f ms %9d %12.0f %12.0f %10d\n", track.c_str(), f.agree ? "same" : "DIFFER",
                f.desyncs, f.worstFrame, f.longestRollback, f.sent, f.received, f.catchUps);
    // Flushed so each track's line shows as soon as its race is done, not at the end.
    std::fflush(stdout);
    disagreed += f.agree ? 0 : 1;
    desyncs += f.desyncs;
    // Only worst frame and the byte rates are carried into the closing line; rollbacks and
    // catch-ups stay per track.
    worst.worstFrame = std::max(worst.worstFrame, f.worstFrame);
    worst.sent = std::max(worst.sent, f.sent);
    worst.received = std::max(worst.received, f.received);
  }
  std::printf("tracks whose tables differ: %d; desyncs: %d; worst frame %.2f ms; most sent %.0f B/s, received %.0f B/s\n",
              disagreed, desyncs, worst.worstFrame, worst.sent, worst.received);
  // Exit 1 if any track's tables differed or any desync was counted anywhere.
  return disagreed == 0 && desyncs == 0 ? 0 : 1;
}
