// The race as one value, on real tracks in-process: put back and stepped on it runs as the
// race that never left, a saved race this race cannot take is refused whole, two saves that
// differ say where, and the sync test finds nothing on any built-in track and race type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/game_time.h"
#include "core/game_types.h"
#include "core/random.h"
#include "race/car.h"
#include "race/race.h"
#include "race/race_state.h"
#include "race/weapon.h"
#include "shell/race_session.h"
#include "shell/sync_test.h"
#include "headless_game_fixture.h"
#include "track/track.h"

namespace {

class RaceState : public HeadlessGame {
 protected:
  void Prepare(const std::string& track, int type, int seed = 7) {
    StartGame(uint64_t(seed));
    RaceOptions race;
    race.track = track;
    race.type = type;
    race.difficulty = kDifficultyHard;
    ASSERT_TRUE(PrepareRace(race));
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) StepRaceHeadless();
  }
};

// Long after the start, with weapons flying: the grid, the start and the first fights are behind.
TEST_F(RaceState, PutBackAndSteppedOnRunsAsTheRaceThatNeverLeft) {
  Prepare("Ruze", kRaceNormal);
  Steps(2400);
  const TSavedRace saved = SaveRace(Race());
  Steps(900);
  const uint64_t stayed = HashRace(Race());
  const int weaponsFlying = int(TWeapon::list().size());
  ASSERT_EQ(RestoreRace(Race(), saved), "");
  EXPECT_EQ(HashRace(Race()), HashSavedRace(saved));
  Steps(900);
  EXPECT_EQ(HashRace(Race()), stayed);
  EXPECT_EQ(int(TWeapon::list().size()), weaponsFlying);
}

TEST_F(RaceState, HashIsTheSavedBytesAndMovesWithAnyValue) {
  Prepare("Kefla", kRaceNormal);
  Steps(1200);
  const uint64_t before = HashRace(Race());
  EXPECT_EQ(before, HashSavedRace(SaveRace(Race())));
  TCar::list()[4]->damage += 0.001f;
  EXPECT_NE(HashRace(Race()), before);
  TCar::list()[4]->damage -= 0.001f;
  EXPECT_EQ(HashRace(Race()), before);
  RaceRand(1, 6);
  EXPECT_NE(HashRace(Race()), before) << "the race's random numbers are part of it";
}

struct TChange {
  const char* name;
  void (*apply)();
  const char* part;
};

const TChange kChanges[] = {
    {"ShipPosition", [] { TCar::SelectById(3)->x += 1; }, "ship motion 3"},
    {"ShipDamage", [] { TCar::SelectById(5)->damage = 50; }, "ship damage 5"},
    {"ShipLap", [] { TCar::SelectById(8)->lapscomplete += 1; }, "ship laps 8"},
    {"ShipWeapon", [] { TCar::SelectById(2)->weapon = 7; }, "ship weapons 2"},
    {"ShipRacingLine", [] { TCar::SelectById(6)->myracingline ^= 1; }, "ship driver 6"},
    {"Order", [] { std::swap(TCar::list()[0], TCar::list()[1]); }, "ship order"},
    {"Clock", [] { SetRaceClock(RaceClockNow() + 16); }, "clock"},
    {"RandomNumbers", [] { RaceRand(1, 6); }, "random numbers"},
    {"Assist", [] { Race().settings.assist = !Race().settings.assist; }, "race settings"},
    {"Pads", [] { Track->l_objects.back().life += 1; }, "pads"},
    {"RaceStatus", [] { Track->totallaps += 1; }, "track"},
    {"Weapons", [] { TWeapon_Mine::Create(*TCar::list()[0]); }, "weapons"},
};

class RaceStateDifference : public RaceState, public testing::WithParamInterface<TChange> {};

TEST_P(RaceStateDifference, NamesThePartThatDiffers) {
  Prepare("Ruze", kRaceNormal);
  Steps(900);
  TStateMarks marks;
  TSavedRace before;
  SaveRace(Race(), before, &marks);
  EXPECT_EQ(FirstDifference(before, marks, SaveRace(Race())), "");
  GetParam().apply();
  EXPECT_EQ(FirstDifference(before, marks, SaveRace(Race())), GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(Parts, RaceStateDifference, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<TChange>& change) { return std::string(change.param.name); });

TEST_F(RaceState, ASavedRaceItCannotTakeIsRefusedAndChangesNothing) {
  Prepare("Ruze", kRaceNormal);
  Steps(1800);
  const TSavedRace good = SaveRace(Race());
  Steps(60);
  const uint64_t now = HashRace(Race());
  TSavedRace cut = good;
  cut.bytes.resize(cut.bytes.size() / 2);
  TSavedRace longer = good;
  longer.bytes.push_back(0);
  for (const TSavedRace* bad : {&cut, &longer}) {
    EXPECT_NE(RestoreRace(Race(), *bad), "");
    EXPECT_EQ(HashRace(Race()), now);
  }
  // Another track holds other pads: the same bytes do not fit it.
  Track->l_objects.pop_back();
  EXPECT_EQ(RestoreRace(Race(), good), "the saved race was run on another track");
}

// Whose hands hold the keys is not the race: the same race driven by the person, by a script
// in their place or by their replay saves and hashes alike. Putting a race back gives the
// computer the wheel it had, and leaves a script's or a replay's hands named as they were.
TEST_F(RaceState, ASavedRaceKeepsWhetherTheComputerDrivesNotWhoseHandsAreOnTheKeys) {
  Prepare("Ruze", kRaceNormal);
  Steps(600);
  const uint64_t own = HashRace(Race());
  for (const TSeatHands hands : {TSeatHands::Script, TSeatHands::Replay}) {
    SetSeatHands(1, hands);
    EXPECT_EQ(HashRace(Race()), own);
  }
  SetSeatHands(1, TSeatHands::Computer);
  EXPECT_NE(HashRace(Race()), own);
  const TSavedRace computer = SaveRace(Race());
  SetSeatHands(1, TSeatHands::Replay);
  const TSavedRace replayed = SaveRace(Race());
  ASSERT_EQ(RestoreRace(Race(), computer), "");
  EXPECT_EQ(SeatOf(1)->hands, TSeatHands::Computer);
  ASSERT_EQ(RestoreRace(Race(), replayed), "");
  EXPECT_EQ(SeatOf(1)->hands, TSeatHands::Own) << "the computer's wheel given back to the person";
  SetSeatHands(1, TSeatHands::Replay);
  ASSERT_EQ(RestoreRace(Race(), replayed), "");
  EXPECT_EQ(SeatOf(1)->hands, TSeatHands::Replay);
  // A seat's byte that is neither is refused, and the race stays as it was.
  TSavedRace unknown;
  TStateMarks marks;
  SaveRace(Race(), unknown, &marks);
  const auto seats = std::find_if(marks.begin(), marks.end(), [](const TStateMark& mark) { return mark.part == std::string("seats"); });
  ASSERT_NE(seats, marks.end());
  unknown.bytes[seats->offset] = 7;
  EXPECT_EQ(RestoreRace(Race(), unknown), "a seat's hands are unknown");
  EXPECT_EQ(SeatOf(1)->hands, TSeatHands::Replay);
  SetSeatHands(1, TSeatHands::Own);
}

// A race of its own on a copy of the track runs beside the game's race and leaves it whole:
// its ships, weapons, clock and random numbers are its own, and stepping it is the same race
// every time.
TEST_F(RaceState, ARaceOfItsOwnLeavesTheGamesRaceAsItWas) {
  Prepare("Kefla", kRaceNormal);
  Steps(900);
  const uint64_t game = HashRace(Race());
  const std::vector<TCar*> gameShips = TCar::list();
  uint64_t ran[2] = {};
  for (uint64_t& hash : ran) {
    TRace own(*Track);
    own.random.Seed(11);
    {
      const TRaceInPlace place(own);
      EXPECT_TRUE(TCar::list().empty()) << "no ships until the race makes its own";
      RaceOptions race;
      race.track = RaceTrack()->name;
      StartRaceOnTrack(race);
      EXPECT_EQ(TCar::list().size(), 12u);
      for (int i = 0; i < 600; ++i) StepRace();
    }
    hash = HashRace(own);
    EXPECT_EQ(HashRace(Race()), game);
    EXPECT_EQ(TCar::list(), gameShips);
  }
  EXPECT_EQ(ran[0], ran[1]);
  Steps(1);
  EXPECT_NE(HashRace(Race()), game) << "the game's race steps on from where it was";
}

// Every built-in track, race type and two seeds, through the grid, the start and the first
// lap's fights; whole races of each type run through the program (test_sync_test_program).
class SyncTestEverywhere : public RaceState, public testing::WithParamInterface<std::tuple<const char*, int, int>> {};

TEST_P(SyncTestEverywhere, FindsNoMismatch) {
  const auto& [track, type, seed] = GetParam();
  Prepare(track, type, seed);
  TSyncTest sync(8);
  {
    const TStepTapScope tap(&sync);
    Steps(1500);
  }
  EXPECT_EQ(sync.Mismatches(), 0) << sync.FirstMismatch();
  EXPECT_GT(sync.Steps(), 1400);
}

const char* const kBuiltInTracks[] = {"Babstar", "Dreksu", "Kefla",      "Lazcon",  "Mexxin", "Plazmina", "Qatt",
                                      "Ruze",    "Sattiros", "Test_Track", "Traztan", "Vozeru", "Zekkeron"};

using TSyncCase = std::tuple<const char*, int, int>;

std::string SyncCaseName(const testing::TestParamInfo<TSyncCase>& param) {
  static const char* const kTypeNames[] = {"", "Normal", "", "Eliminator", "Survival"};
  const auto& [track, type, seed] = param.param;
  return std::string(track) + kTypeNames[type] + "Seed" + std::to_string(seed);
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, SyncTestEverywhere,
                         testing::Combine(testing::ValuesIn(kBuiltInTracks),
                                          testing::Values(kRaceNormal, kRaceEliminator, kRaceSurvival),
                                          testing::Values(1, 2)),
                         SyncCaseName);

}  // namespace
