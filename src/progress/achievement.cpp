/*
 * Keeps the twenty achievements in a list owned by a function-local static, built from the fixed
 * table by SetUp and emptied by ClearAll. CheckAchievement awards an achievement in memory and
 * announces it: a sound on a channel of its own, then either the store's award call or a floating
 * message whose text is remembered. UpdateDatabase later writes the awarded flags when no store is
 * set. ShowClearedNotices runs after a race settles and puts back any notice from that same frame
 * that the race's end removed. SetUp must come after the database is open, since each achievement
 * reads its flag there.
 */
#include "progress/achievement.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/asset_loaders.h"
#include "core/game_db.h"
#include "core/game_media.h"
#include "core/game_state.h"
#include "core/log.h"
#include "locale/locale.h"
#include "platform/audio_driver.h"
#include "race/screen_message.h"

namespace {

// How long each achievement notice stays up, given to TScreenMessage::Create both when it is first
// shown and when ShowClearedNotices puts it back.
constexpr int kNoticeMs = 3000;

// Entry i becomes the achievement with id i + 1. Its name is also the locale key, the icon's file
// name (through FileName) and the key passed to the store.
constexpr std::array<TAchievementText, 20> kAchievements = {{
    {"Speed King", "Win a race"},
    {"Ace Pilot", "Complete a lap without taking any damage"},
    {"Survivor", "Win a Survivor quick race"},
    {"Eliminator", "Win an Eliminator quick race"},
    {"Space Farer", "Unlock all ships"},
    {"Specialist", "Earn a Special medal"},
    {"Trophy Hunter", "Unlock all tournaments (Hard)"},
    {"Sharp Shooter", "Destroy an opponent with the Cannon"},
    {"Major Laser", "Destroy an opponent with a Laser"},
    {"Plasmaster", "Destroy an opponent with a Plasma"},
    {"Heat Seeker", "Destroy an opponent with a Missile"},
    {"Minefield Mayhem", "Destroy an opponent with Mines"},
    {"Bomber", "Destroy an opponent with a Bomb"},
    {"Defender", "Use Shield to protect yourself from a Missile"},
    {"Hunter", "Destroy multiple enemies in a race"},
    {"Bomb Disposal", "Destroy a Bomb before it explodes"},
    {"Pacifist", "Win a race without using a weapon"},
    {"Kamikaze", "Destroy an enemy in your death blast"},
    {"Mastery", "Special medal for Super tournament (Hard)"},
    {"Completist", "Earn all the Special medals on all levels"},
}};

// Owns every achievement. Find and list() hand out pointers into it, and those stay valid only
// until ClearAll or the next SetUp empties it.
std::vector<std::unique_ptr<TAchievement>>& List() {
  static std::vector<std::unique_ptr<TAchievement>> list;
  return list;
}

// The locked icon is loaded in SetUp and reset in ClearAll, so LockedIcon returns null outside
// that span.
ImagePtr& Locked() {
  static ImagePtr locked;
  return locked;
}

// The achievement sound has a channel of its own, so that it never cuts an effect short.
std::unique_ptr<TChannel>& SoundChannel() {
  // Empty until the first announcement allocates it. ClearAll resets it, so the next announcement
  // allocates a fresh one.
  static std::unique_ptr<TChannel> channel;
  return channel;
}

// A notice and the game time it was put up at.
struct TNotice {
  std::string text;
  int shownAt = 0;
};

// The notices of the achievements awarded since the race last settled.
std::vector<TNotice>& RecentNotices() {
  static std::vector<TNotice> notices;
  return notices;
}

// The sound always plays. When store.award is set, the store shows the award, so no message is
// created and nothing is remembered for ShowClearedNotices.
void Announce(const TAchievement& achievement) {
  if (!SoundChannel()) SoundChannel() = AllocChannel();
  // The volume is set only when PlaySound hands back a channel.
  if (TChannel* used = PlaySound(SndAchievement.get(), SoundChannel().get())) used->SetVolume(FxVolume);
  if (TAchievement::store.award) {
    TAchievement::store.award(achievement.name);
    return;
  }
  const std::string text = TLocale::getText("Achievement!") + " " + TLocale::getText(achievement.name);
  // Centred horizontally, 180 pixels above the bottom edge. ShowClearedNotices uses the same place
  // when it puts a notice back.
  TScreenMessage::Create(ScreenW / 2, ScreenH - 180, text, kNoticeMs, 0.5f);
  RecentNotices().push_back({text, GameTime});
}

// Compares the whole text exactly. This keeps a notice that is still up from being shown twice.
bool OnScreen(const std::string& text) {
  const std::vector<TScreenMessage>& messages = TScreenMessage::list();
  return std::any_of(messages.begin(), messages.end(), [&text](const TScreenMessage& m) { return m.message == text; });
}

}  // namespace

const std::array<TAchievementText, 20>& AchievementTexts() { return kAchievements; }

TAchievement::TStore TAchievement::store;

const std::vector<std::unique_ptr<TAchievement>>& TAchievement::list() { return List(); }

// "Speed King" gives "Speed_King", and so the icon Media/Achievements/Speed_King.png.
std::string TAchievement::FileName(const std::string& title) {
  std::string file = title;
  std::replace(file.begin(), file.end(), ' ', '_');
  return file;
}

// ClearAll first, so a second SetUp rebuilds the list instead of appending twenty more entries. It
// always returns 0.
int TAchievement::SetUp() {
  ClearAll();
  for (std::size_t i = 0; i < kAchievements.size(); ++i) {
    Create(static_cast<int>(i) + 1, kAchievements[i].name, kAchievements[i].desc);
  }
  Locked() = LoadImageChecked("Media/Achievements/Locked.png");
  return 0;
}

int TAchievement::Create(int number, const std::string& title, const std::string& description) {
  auto achievement = std::make_unique<TAchievement>();
  achievement->id = number;
  achievement->name = title;
  achievement->desc = description;
  achievement->img = LoadImageChecked("Media/Achievements/" + FileName(title) + ".png");
  // With a store, the flag comes from store.read by title. Otherwise it comes from the database
  // row whose key is the id.
  achievement->awarded = store.read ? store.read(title) : DbGetInt("awarded", "achievements", number);
  List().push_back(std::move(achievement));
  return 0;
}

// A linear search over the list. Only ids 1 to 20 exist after SetUp, so any other number gives
// null.
TAchievement* TAchievement::Find(int number) {
  for (const auto& achievement : List()) {
    if (achievement->id == number) return achievement.get();
  }
  return nullptr;
}

// Every number is logged, even unknown ones. A second call for an awarded achievement returns
// quietly, with no sound. The flag lives only in memory until UpdateDatabase runs.
int TAchievement::CheckAchievement(int number) {
  Log("CheckAchievement:" + std::to_string(number));
  TAchievement* achievement = Find(number);
  if (!achievement || achievement->awarded) return 0;
  achievement->awarded = 1;
  Announce(*achievement);
  return 0;
}

int TAchievement::UpdateDatabase() {
  // With a store set, the store keeps the flags and nothing goes to the database.
  if (store.award) return 0;
  // Only awards are written: another copy of the game on the same save folder may have
  // stored one that this copy never saw, and writing its 0 back would take it away.
  std::vector<std::string> changes;
  for (const auto& achievement : List()) {
    // One statement per awarded achievement, all sent in a single DbChange call. Nothing is sent
    // when none is awarded.
    if (achievement->awarded) changes.push_back(DbSetIntStatement("achievements", "awarded", 1, achievement->id));
  }
  if (!changes.empty()) DbChange(changes);
  return 0;
}

// Only notices stamped with the current GameTime come back; older ones were already on screen long
// enough. The list is emptied either way. For example, an award at GameTime 5000 whose message the
// race's end wipes in that same frame is shown again if this runs while GameTime is still 5000.
void TAchievement::ShowClearedNotices() {
  for (const TNotice& notice : RecentNotices()) {
    if (notice.shownAt == GameTime && !OnScreen(notice.text)) {
      TScreenMessage::Create(ScreenW / 2, ScreenH - 180, notice.text, kNoticeMs, 0.5f);
    }
  }
  RecentNotices().clear();
}

// Empties the list, which destroys the achievements and their icons, along with the notices, the
// locked icon and the sound channel.
void TAchievement::ClearAll() {
  List().clear();
  RecentNotices().clear();
  Locked().reset();
  SoundChannel().reset();
}

TImage* TAchievement::LockedIcon() { return Locked().get(); }
