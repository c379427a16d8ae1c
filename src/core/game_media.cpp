/*
 * Fills the shared picture and sound handles from two static tables, each pairing the address of a
 * global handle with its file path and either a placement (pictures) or load flags (sounds).
 * LoadSplashMedia loads the splash pictures and the flare first. LoadGameMedia then walks both
 * tables, skipping any picture already loaded and reporting progress after each file it loads.
 * FreeGameMedia resets every handle through the same tables. Loading and freeing reach a handle
 * only through its table entry.
 */
#include "core/game_media.h"

#include <string>
#include <vector>

#include "core/asset_loaders.h"

// Each of these handles appears once in Pictures() or Sounds().
ImagePtr ImgLogo, ImgSplash1, ImgSplash2, ImgSplash3, ImgFlare, ImgGlowDot, ImgGridGlow, ImgShield, ImgInstructions;
ImagePtr ImgContainer, ImgDamageMeter;
ImagePtr ImgLaser, ImgPlasma, ImgMine, ImgMissile, ImgCannon, ImgBomb;
ImagePtr ImgPlasma3, ImgLaser3, ImgTurbo, ImgWeaponShield;
ImagePtr ImgMedalSpecial, ImgMedalGold, ImgMedalSilver, ImgMedalBronze, ImgPadLock;
ImagePtr ImgQuitSmall, ImgBackSmall;

SoundPtr SndClick, SndOpen;
SoundPtr SndAchievement, SndBoost, SndWeaponPickUp, SndRecharge, SndThrust, SndExplosionSmall, SndExplosionMedium,
    SndExplosionLarge, SndGrid, SndCrashShip, SndCrashWall, SndScorch;
SoundPtr SndLaser, SndRicochet, SndPlasma, SndMine, SndMissile, SndCannon, SndShield, SndBomb;
SoundPtr VoiceCount1, VoiceCount2, VoiceCount3, VoiceGo;
SoundPtr VoiceDamageCritical, VoiceNewRecord, VoiceFinalLap, VoiceEliminated;
SoundPtr VoicePlasma, VoiceCannon, VoiceLaser, VoiceMines, VoiceMissile, VoiceShield, VoiceTurbo, VoiceBomb;

namespace {

// Where a picture's handle is placed: kMid through MidHandleImage, kTop at the middle of the top
// edge, and kNone leaves it as loaded.
enum class Handle { kNone, kMid, kTop };

// Holds the address of the global handle, so the loops assign the loaded picture in place.
struct PictureEntry {
  ImagePtr* image;
  const char* path;
  Handle handle;
};

struct SoundEntry {
  SoundPtr* sound;
  const char* path;
  int flags;
};

// Built once on first call and returned by reference, so every caller sees the same entries and
// LoadSplashMedia can match handles by address.
const std::vector<PictureEntry>& Pictures() {
  static const std::vector<PictureEntry> pictures = {
      {&ImgLogo, "Skin/Graphics/Buttons/LogoQX.png", Handle::kNone},
      {&ImgSplash1, "incbin::Inc/Splash1.jpg", Handle::kNone},
      {&ImgSplash2, "incbin::Inc/Splash2.jpg", Handle::kNone},
      {&ImgSplash3, "incbin::Inc/Splash3.jpg", Handle::kNone},
      {&ImgFlare, "incbin::Inc/Flare.png", Handle::kNone},
      {&ImgGlowDot, "incbin::Inc/glowing_dot.png", Handle::kNone},
      {&ImgGridGlow, "incbin::Inc/grid_glow.png", Handle::kNone},
      {&ImgShield, "Media/Weapons/Shield.png", Handle::kMid},
      {&ImgInstructions, "incbin::Inc/Instrucs.png", Handle::kNone},
      {&ImgContainer, "Media/Weapons/Container.png", Handle::kMid},
      {&ImgDamageMeter, "Media/Weapons/DamageMeter.png", Handle::kNone},
      {&ImgLaser, "Media/Weapons/Laser.png", Handle::kMid},
      {&ImgPlasma, "Media/Weapons/Plasma.png", Handle::kMid},
      {&ImgMine, "Media/Weapons/Mine.png", Handle::kMid},
      {&ImgMissile, "Media/Weapons/Missile.png", Handle::kMid},
      {&ImgCannon, "Media/Weapons/Cannon.png", Handle::kMid},
      {&ImgBomb, "Media/Weapons/Bomb.png", Handle::kMid},
      {&ImgPlasma3, "Media/Weapons/Plasma3.png", Handle::kMid},
      {&ImgLaser3, "Media/Weapons/Laser3.png", Handle::kMid},
      {&ImgTurbo, "Media/Weapons/Turbo.png", Handle::kMid},
      {&ImgWeaponShield, "Media/Weapons/WeaponShield.png", Handle::kMid},
      {&ImgMedalSpecial, "Media/Interface/Super.png", Handle::kTop},
      {&ImgMedalGold, "Media/Interface/Gold.png", Handle::kTop},
      {&ImgMedalSilver, "Media/Interface/Silver.png", Handle::kTop},
      {&ImgMedalBronze, "Media/Interface/Bronze.png", Handle::kTop},
      {&ImgPadLock, "Media/Interface/PadLock.png", Handle::kTop},
      {&ImgQuitSmall, "Skin/Graphics/Buttons/QuitSmall.png", Handle::kNone},
      {&ImgBackSmall, "Skin/Graphics/Buttons/BackSmall.png", Handle::kNone},
  };
  return pictures;
}

// Flags are handed to LoadSoundChecked as they stand; only the three terrain sounds carry
// kSoundLoop.
const std::vector<SoundEntry>& Sounds() {
  static const std::vector<SoundEntry> sounds = {
      {&SndClick, "Skin/Sounds/Click.ogg", 0},
      {&SndOpen, "Skin/Sounds/Open.ogg", 0},
      {&SndAchievement, "Media/Sounds/Achievement.ogg", 0},
      {&SndBoost, "Media/Sounds/Boost.ogg", 0},
      {&SndWeaponPickUp, "Media/Sounds/WeaponPickUp.ogg", 0},
      // The three terrain sounds follow a ship for as long as it stays on one surface.
      {&SndRecharge, "Media/Sounds/Recharge.ogg", kSoundLoop},
      {&SndThrust, "Media/Sounds/Thrust.ogg", kSoundLoop},
      {&SndExplosionSmall, "Media/Sounds/Explosion_Small.ogg", 0},
      {&SndExplosionMedium, "Media/Sounds/Explosion_Medium.ogg", 0},
      {&SndExplosionLarge, "Media/Sounds/Explosion_Large.ogg", 0},
      {&SndGrid, "Media/Sounds/Grid.ogg", kSoundLoop},
      {&SndCrashShip, "Media/Sounds/Crash_Ship.ogg", 0},
      {&SndCrashWall, "Media/Sounds/Crash_Wall.ogg", 0},
      {&SndScorch, "Media/Sounds/Scorch.ogg", 0},
      {&SndLaser, "Media/Sounds/Laser.ogg", 0},
      {&SndRicochet, "Media/Sounds/Ricochet.ogg", 0},
      {&SndPlasma, "Media/Sounds/Plasma.ogg", 0},
      {&SndMine, "Media/Sounds/Mine.ogg", 0},
      {&SndMissile, "Media/Sounds/Missile.ogg", 0},
      {&SndCannon, "Media/Sounds/Cannon.ogg", 0},
      {&SndShield, "Media/Sounds/Shield.ogg", 0},
      {&SndBomb, "Media/Sounds/Bomb.ogg", 0},
      {&VoiceCount1, "Media/Sounds/Voice/1.ogg", 0},
      {&VoiceCount2, "Media/Sounds/Voice/2.ogg", 0},
      {&VoiceCount3, "Media/Sounds/Voice/3.ogg", 0},
      {&VoiceGo, "Media/Sounds/Voice/go.ogg", 0},
      {&VoiceDamageCritical, "Media/Sounds/Voice/damagecritical.ogg", 0},
      {&VoiceNewRecord, "Media/Sounds/Voice/newrecord.ogg", 0},
      {&VoiceFinalLap, "Media/Sounds/Voice/finallap.ogg", 0},
      {&VoiceEliminated, "Media/Sounds/Voice/eliminated.ogg", 0},
      {&VoicePlasma, "Media/Sounds/Voice/plasma.ogg", 0},
      {&VoiceCannon, "Media/Sounds/Voice/cannon.ogg", 0},
      {&VoiceLaser, "Media/Sounds/Voice/laser.ogg", 0},
      {&VoiceMines, "Media/Sounds/Voice/mines.ogg", 0},
      {&VoiceMissile, "Media/Sounds/Voice/missile.ogg", 0},
      {&VoiceShield, "Media/Sounds/Voice/shield.ogg", 0},
      {&VoiceTurbo, "Media/Sounds/Voice/turbo.ogg", 0},
      {&VoiceBomb, "Media/Sounds/Voice/bomb.ogg", 0},
  };
  return sounds;
}

// A null image, left by a missing file, is skipped. For kTop the width is halved in integers
// before the float cast, so a width of 33 puts the handle at x 16.
void SetHandle(TImage* image, Handle handle) {
  if (!image) return;
  if (handle == Handle::kMid) MidHandleImage(image);
  if (handle == Handle::kTop) SetImageHandle(image, static_cast<float>(ImageWidth(image) / 2), 0.0f);
}

}  // namespace

void LoadGameMedia(void (*progress)(float done)) {
  const auto& pictures = Pictures();
  const auto& sounds = Sounds();
  // Counts every entry of both tables (28 pictures and 38 sounds), so the tenth file loaded
  // reports 10/66.
  const float total = static_cast<float>(pictures.size() + sounds.size());
  int done = 0;
  for (const auto& entry : pictures) {
    // The splash pictures come first, on their own; nothing is loaded twice.
    if (*entry.image) continue;
    *entry.image = LoadImageChecked(entry.path);
    // Placement is set right after loading; SetHandle ignores the null that a missing file leaves.
    SetHandle(entry.image->get(), entry.handle);
    if (progress) progress(static_cast<float>(++done) / total);
  }
  // Sounds are not checked for an earlier load. Assigning replaces and frees any sound already
  // held.
  for (const auto& entry : sounds) {
    *entry.sound = LoadSoundChecked(entry.path, entry.flags);
    if (progress) progress(static_cast<float>(++done) / total);
  }
}

// Finds each of the four handles in Pictures() by address and loads it from that entry's path, so
// each path is written only in the table. All four entries are kNone, so no placement is needed
// here. Calling this before LoadGameMedia makes that function skip them.
void LoadSplashMedia() {
  for (ImagePtr* image : {&ImgSplash1, &ImgSplash2, &ImgSplash3, &ImgFlare}) {
    for (const auto& entry : Pictures()) {
      if (entry.image == image) *image = LoadImageChecked(entry.path);
    }
  }
}

// Resetting an empty handle does nothing, so this can run more than once, or after a load that
// found no files.
void FreeGameMedia() {
  for (const auto& entry : Pictures()) entry.image->reset();
  for (const auto& entry : Sounds()) entry.sound->reset();
}
