// The game started in-process for a benchmark: in the folder beside the program that holds
// its data, on a save folder of its own under /tmp (removed when the benchmark ends), on the
// virtual clock and without a window.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "shell/command_line.h"
#include "shell/start_up.h"

class THeadlessBenchGame {
 public:
  // name: the benchmark's, for its messages and its save folder.
  explicit THeadlessBenchGame(const std::string& name)
      : save_("/tmp/quorvex-" + name + "-" + std::to_string(getpid())) {
    if (chdir(QX_GAME_DIR) != 0) {
      std::fprintf(stderr, "%s: cannot enter %s\n", name.c_str(), QX_GAME_DIR);
      return;
    }
    setenv("XDG_DATA_HOME", save_.c_str(), 1);
    UseVirtualClock(0);
    SetHeadlessGraphics(true);
    CommandLineOptions options;
    options.headless = true;
    options.seed = 1;
    started_ = StartUp(options);
  }
  ~THeadlessBenchGame() {
    std::error_code ignored;
    std::filesystem::remove_all(save_, ignored);
  }
  THeadlessBenchGame(const THeadlessBenchGame&) = delete;
  THeadlessBenchGame& operator=(const THeadlessBenchGame&) = delete;

  bool Started() const { return started_; }

 private:
  std::string save_;
  bool started_ = false;
};
