// --hash-every N: the race's hash printed every N steps as "step S hash H", the same lines
// for a race and for its replay, so that two runs can be compared line by line.
#pragma once

#include <cstdio>

#include "race/race.h"
#include "shell/race_session.h"

class TRaceHashLines : public TRaceStepTap {
 public:
  TRaceHashLines(int every, std::FILE* out) : every_(every), out_(out) {}
  void AfterStep() override;

 private:
  int every_;
  std::FILE* out_;
};
