/*
 * Builds the list of engine values a race reads, in a fixed order, and hashes it with SHA-256. A
 * second fingerprint hashes Engine.ini's raw bytes instead. Every call reads the settings afresh,
 * so a changed value changes the next fingerprint.
 */
#include "race/engine_fingerprint.h"

#include <fstream>
#include <iterator>

#include "core/settings.h"
#include "platform/digest.h"
#include "race/race_tunables.h"
#include "race/weapon_tunables.h"

std::string EngineSettingsText() {
  // The ranges the start-up reads them in.
  std::string text = "updatespersecond=" + std::to_string(LoadEngineInt("updatespersecond", 10, 120)) + "\n";
  text += "gamespeed=" + std::to_string(LoadEngineInt("gamespeed", 10, 100)) + "\n";
  text += RaceTunablesText(ReadRaceTunables());
  text += WeaponTunablesText(ReadWeaponTunables());
  return text;
}

std::string EngineSettingsFingerprint() { return Sha256Hex(EngineSettingsText()); }

std::string EngineFileFingerprint() {
  std::ifstream in(EnginePath(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Sha256Hex(bytes);
}
