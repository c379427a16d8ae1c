// The sounds the build made: each decodes to its length, rate and channels; loops join
// without a jump; levels stay balanced; voices speak; music fits the program and the
// playlist names what was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "effects/effect_catalogue.h"
#include "music/piece_design.h"
#include "core/music_playlist.h"
#include "sound_decode.h"
#include "synth/levels.h"

namespace {

// QX_GAME_DIR and QX_MUSIC_DIR are string literals joined at compile time; the trailing slash lets
// recipe paths and piece names be appended directly.
const std::string kGameDir = QX_GAME_DIR "/";
const std::string kMusicDir = QX_MUSIC_DIR "/";

// Folds every channel into one mono track that keeps, at each frame, the sample farthest from
// zero, with its sign: left 0.3 and right -0.5 give -0.5. A stereo sound is thus measured by
// whichever side is louder at each moment.
synth::Levels LevelsOf(const DecodedSound& sound) {
  synth::Mono loudest(sound.frames());
  for (size_t i = 0; i < loudest.size(); ++i) {
    for (const auto& channel : sound.channels) {
      if (std::fabs(channel[i]) > std::fabs(loudest[i])) loudest[i] = channel[i];
    }
  }
  return synth::Measure(loudest);
}

TEST(SoundEffects, EachDecodesToItsLengthInMonoAtTheGameRate) {
  for (const effects::EffectRecipe& recipe : effects::EffectCatalogue()) {
    SCOPED_TRACE(recipe.path);
    const auto sound = DecodeFile(kGameDir + recipe.path);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, synth::kRate);
    EXPECT_EQ(sound->channels.size(), 1u);
    // The frame count must match synth::Frames of the recipe's seconds exactly, so a change of
    // rounding on either side fails here.
    EXPECT_EQ(sound->frames(), synth::Frames(recipe.seconds));
  }
}

TEST(SoundEffects, LevelsAreBalancedAndNothingClips) {
  for (const effects::EffectRecipe& recipe : effects::EffectCatalogue()) {
    SCOPED_TRACE(recipe.path);
    const auto sound = DecodeFile(kGameDir + recipe.path);
    ASSERT_TRUE(sound);
    const synth::Levels levels = LevelsOf(*sound);
    // A peak under -0.2 dB keeps the sound just short of full scale.
    EXPECT_LT(levels.peak_db, -0.2);
    // Either at the recipe's level, or held below it by the peak ceiling.
    const bool at_level = std::fabs(levels.loudest_db - recipe.loudest_db) < 1.0;
    // For example, a recipe asking for -10 dB that measures -13 dB passes only when its peak lies
    // within 1 dB of the ceiling, showing that the ceiling held it down.
    const bool held_by_ceiling = levels.peak_db > effects::kPeakCeilingDb - 1.0 && levels.loudest_db < recipe.loudest_db;
    EXPECT_TRUE(at_level || held_by_ceiling) << "loudest " << levels.loudest_db << " peak " << levels.peak_db;
    // Whichever case applied, an effect may not end up quieter than -24 dB.
    EXPECT_GT(levels.loudest_db, -24.0);
  }
}

TEST(SoundEffects, LoopingOnesJoinWithoutAJump) {
  int loops = 0;
  for (const effects::EffectRecipe& recipe : effects::EffectCatalogue()) {
    if (!recipe.loops) continue;
    SCOPED_TRACE(recipe.path);
    ++loops;
    const auto sound = DecodeFile(kGameDir + recipe.path);
    ASSERT_TRUE(sound);
    // Only channel 0 is checked, since the first test requires every effect to be mono.
    EXPECT_LT(SeamJumpRatio(sound->channels[0]), 1.5);
  }
  // The count pins how many recipes loop, so adding or dropping a looping effect fails here until
  // this number changes with it.
  EXPECT_EQ(loops, 3);  // thrust, grid and recharge
}

TEST(Voices, EachAnnouncementSpeaksClearly) {
  for (const char* name : {"1", "2", "3", "go", "damagecritical", "newrecord", "finallap", "eliminated", "plasma",
                           "cannon", "laser", "mines", "missile", "shield", "turbo", "bomb"}) {
    SCOPED_TRACE(name);
    const auto sound = DecodeFile(kGameDir + "Media/Sounds/Voice/" + name + ".ogg");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, synth::kRate);
    EXPECT_EQ(sound->channels.size(), 1u);
    // The length comes from frames divided by rate and must lie between 0.3 and 2.5 seconds.
    const double seconds = static_cast<double>(sound->frames()) / sound->rate;
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 2.5);
    const synth::Levels levels = LevelsOf(*sound);
    // The peak must fall within -3 to -0.2 dB, loud but not at full scale.
    EXPECT_GT(levels.peak_db, -3.0);
    EXPECT_LT(levels.peak_db, -0.2);
    EXPECT_GT(levels.loudest_db, -20.0);
  }
}

TEST(Music, EachPieceIsAStereoLoopOfOneToThreeMinutes) {
  for (const music::PieceDesign& design : music::MusicCatalogue()) {
    SCOPED_TRACE(design.name);
    const auto sound = DecodeFile(kMusicDir + design.name + ".ogg");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, synth::kRate);
    // ASSERT stops this piece here, so a mono piece is not measured as a stereo loop.
    ASSERT_EQ(sound->channels.size(), 2u);
    EXPECT_EQ(sound->frames(), music::PieceFrames(design));
    const double seconds = static_cast<double>(sound->frames()) / sound->rate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
    // The seam is checked on each channel separately, since either side could jump where the loop
    // joins.
    for (const auto& channel : sound->channels) EXPECT_LT(SeamJumpRatio(channel), 1.5);
    const synth::Levels levels = LevelsOf(*sound);
    EXPECT_LT(levels.peak_db, -0.2);
    EXPECT_GT(levels.rms_db, -20.0);
  }
}

TEST(Music, PiecesDifferInTempoAndKeyAndFitInTheProgram) {
  std::set<double> tempos;
  std::set<int> keys;
  uintmax_t bytes = 0;
  for (const music::PieceDesign& design : music::MusicCatalogue()) {
    tempos.insert(design.bpm);
    // root % 12 keeps only the pitch class, so roots an octave apart (57 and 69 both give 9) count
    // as the same key. Because sets drop duplicates, the size checks below fail when two pieces
    // share a tempo or a key.
    keys.insert(design.root % 12);
    // std::filesystem::file_size throws when a piece's file is missing, which fails the test.
    bytes += std::filesystem::file_size(kMusicDir + design.name + ".ogg");
  }
  EXPECT_EQ(tempos.size(), music::MusicCatalogue().size());
  EXPECT_EQ(keys.size(), music::MusicCatalogue().size());
  // All pieces together may take at most 12,000,000 bytes.
  EXPECT_LE(bytes, 12u * 1000u * 1000u);
}

TEST(MusicPlaylist, NamesTheEmbeddedPieceOfEachNumberWithItsCaption) {
  const std::string prefix = "incbin::Inc/Music/";
  // Numbers -1 and 1 to 8 each have a piece; 0 and 9 have none, as checked after the loop.
  for (int number : {-1, 1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(number);
    const MusicPiece* piece = FindMusicPiece(number);
    ASSERT_NE(piece, nullptr);
    const music::PieceDesign* design = music::FindPiece(number);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(std::string(piece->location), prefix + design->name + ".ogg");
    const std::string caption = piece->caption;
    const size_t colon = caption.find(" : ");
    ASSERT_NE(colon, std::string::npos);
    EXPECT_GT(colon, 0u);
    // The caption needs text on both sides of " : ": for "A : B", colon is 1, which is greater
    // than 0, and 1 + 3 = 4, which is less than the length of 5.
    EXPECT_LT(colon + 3, caption.size());
  }
  EXPECT_EQ(FindMusicPiece(0), nullptr);
  EXPECT_EQ(FindMusicPiece(9), nullptr);
}

}  // namespace
