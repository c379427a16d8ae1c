// Running ahead and rolling back, in-process on a real track: a client that predicted wrong
// ends where the race with every control known from the start ends, and a client whose race
// went astray takes the server's and carries on to the same end.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/game_types.h"
#include "net/rollback.h"
#include "race/people_controls.h"
#include "race/race.h"
#include "race/race_state.h"
#include "shell/headless_game_fixture.h"
#include "shell/race_session.h"

namespace {

constexpr int kPeople = 2;
constexpr uint32_t kSteps = 1500;

class Rollback : public HeadlessGame {
 protected:
  void SetUp() override {
    StartGame(uint64_t(11));
    RaceOptions race;
    race.track = "Ruze";
    race.ship = 3;
    race.ship2 = 7;
    ASSERT_TRUE(PrepareRace(race));
    start_ = SaveRace(Race());
    // Two people who accelerate and steer in bursts, and fire now and then.
    std::mt19937 random(5);
    script_.resize(kSteps);
    TPeopleStates held{};
    for (uint32_t step = 0; step < kSteps; ++step) {
      for (size_t p = 0; p < kPeople; ++p) {
        if (random() % 20 == 0) held[p] = static_cast<uint8_t>((1u << kControlAccelerate) | (random() % 2 ? 1u << kControlLeft : 1u << kControlRight) | (random() % 5 == 0 ? 1u << kControlShoot : 0u));
        if (random() % 30 == 0) held[p] = static_cast<uint8_t>(1u << kControlAccelerate);
      }
      script_[step] = held;
    }
  }

  // The race with every person's controls known from the start.
  uint64_t Straight() {
    RestoreRace(Race(), start_);
    TPeopleControls controls(kPeople);
    const TControlSourceScope source(&controls);
    for (uint32_t step = 0; step < kSteps; ++step) {
      controls.Set(script_[step].data(), kPeople);
      StepRaceHeadless();
    }
    return HashRace(Race());
  }

  TSavedRace start_;
  std::vector<TPeopleStates> script_;
};

// Person 1 plays here with its own controls two steps late; the server's word comes five to
// nine steps behind, in bursts, so person 2 is mispredicted whenever they change their keys.
TEST_F(Rollback, APredictingClientEndsWhereTheKnownRaceEnds) {
  const uint64_t straight = Straight();
  RestoreRace(Race(), start_);
  // Steps run again are run quietly: they are told so, each of them and no other.
  uint64_t toldAgain = 0;
  TRollback client(Race(), kPeople, 1, [&toldAgain](bool again) {
    toldAgain += again ? 1 : 0;
    StepRaceHeadless();
  });
  std::mt19937 random(9);
  uint32_t told = 0;
  for (uint32_t now = 1; now <= kSteps; ++now) {
    client.SetOwn(now - 1, script_[now - 1][0]);
    const uint32_t behind = 5 + random() % 5;
    while (told + behind < now && told < kSteps) client.Confirm(told, script_[told]), ++told;
    client.AdvanceTo(now);
    EXPECT_LE(client.Steps(), client.ConfirmedSteps() + TRollback::kMostAhead);
  }
  while (told < kSteps) client.Confirm(told, script_[told]), ++told;
  client.AdvanceTo(kSteps);
  ASSERT_EQ(client.Steps(), kSteps);
  EXPECT_EQ(HashRace(Race()), straight);
  EXPECT_GT(client.StepsRunAgain(), 0u) << "nothing was mispredicted: the test shows nothing";
  EXPECT_EQ(toldAgain, client.StepsRunAgain());
  EXPECT_LE(client.LongestRollback(), TRollback::kMostAhead);
}

// A race that went astray (a ship's damage off by a little) takes the server's race after the
// step both hashed, says which part differed, and ends where the server's ends.
TEST_F(Rollback, AClientThatWentAstrayTakesTheServersRace) {
  const uint64_t straight = Straight();
  RestoreRace(Race(), start_);
  TRollback client(Race(), kPeople, 1, [](bool) { StepRaceHeadless(); });
  for (uint32_t step = 0; step < 600; ++step) {
    client.SetOwn(step, script_[step][0]);
    client.Confirm(step, script_[step]);
    client.AdvanceTo(step + 1);
  }
  TCar::SelectById(4)->damage += 3;
  for (uint32_t step = 600; step < 900; ++step) {
    client.Confirm(step, script_[step]);
    client.AdvanceTo(step + 1);
  }
  // The server's race after 900 steps, as the server ran it.
  RestoreRace(Race(), start_);
  {
    TPeopleControls controls(kPeople);
    const TControlSourceScope source(&controls);
    for (uint32_t step = 0; step < 900; ++step) {
      controls.Set(script_[step].data(), kPeople);
      StepRaceHeadless();
    }
  }
  const TSavedRace server = SaveRace(Race());
  RestoreRace(Race(), *client.SavedAfter(900));
  ASSERT_NE(HashRace(Race()), HashSavedRace(server));
  EXPECT_EQ(client.TakeServerRace(900, server), "ship damage 4");
  for (uint32_t step = 900; step < kSteps; ++step) {
    client.Confirm(step, script_[step]);
    client.AdvanceTo(step + 1);
  }
  EXPECT_EQ(HashRace(Race()), straight);
}

}  // namespace
