/*
 * Reads and writes the key=value settings files. Every reader goes through FindValue, which opens
 * the file afresh and scans every line, so a later matching line replaces an earlier one. Every
 * writer builds the complete list of lines and hands it to WriteLinesSafely, which writes a .new
 * file and renames it over path.
 */
#include "core/settings.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/game_state.h"
#include "core/log.h"
#include "platform/debug_output.h"
#include "platform/file_system.h"
#include "platform/number_text.h"
#include "platform/open_stream.h"

namespace {

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The rest of the last line matching key; nullopt when the file is missing or no line
// matches (each case with its log line).
std::optional<std::string> FindValue(const std::string& rawPath, const std::string& key, bool keepCase) {
  const std::string path = ResolveDataPath(rawPath);
  StreamPtr file = ReadStream(path);
  if (!file) {
    Log("Could not open file: " + path + ": " + key);
    return std::nullopt;
  }
  std::optional<std::string> value;
  while (!file->Eof()) {
    const std::string line = file->ReadLine();
    const std::string lower = LowerCase(line);
    if (!lower.starts_with(key)) continue;
    // Skips the key and the one character after it, normally '='. For key "screenw", the line
    // "screenw=1024" gives "1024" and a bare "screenw" gives the empty text.
    const size_t rest = key.size() + 1;
    // The match is always made on the lower-cased line; keepCase only decides which copy the
    // returned part is cut from.
    const std::string& source = keepCase ? line : lower;
    value = rest < source.size() ? source.substr(rest) : std::string();
  }
  file->Close();
  if (!value) Log("Could not load variable: " + key);
  return value;
}

}  // namespace

float LoadVariable(const std::string& path, const std::string& key, float min, float max) {
  const std::string lowerKey = LowerCase(key);
  Log("Load variable: " + lowerKey);
  DebugLog("Load variable: " + lowerKey);
  float value = 0;
  if (const auto text = FindValue(path, lowerKey, false)) value = ParseFloatText(*text);
  // A missing file or key leaves 0, which the clamp raises when min is above it: screenw with min
  // 800 gives 800.
  if (value < min) value = min;
  if (value > max) value = max;
  return value;
}

std::string LoadTextVariable(const std::string& path, const std::string& key) {
  const std::string lowerKey = LowerCase(key);
  Log("Load variable: " + lowerKey);
  return FindValue(path, lowerKey, false).value_or(std::string());
}

std::string LoadTextVariableKeepCase(const std::string& path, const std::string& key) {
  const std::string lowerKey = LowerCase(key);
  Log("Load variable: " + lowerKey);
  return FindValue(path, lowerKey, true).value_or(std::string());
}

std::string SettingsPath() { return SaveFolder + "Settings/Settings.ini"; }

std::string EnginePath() { return DataRoot + "Settings/Engine.ini"; }

int WriteDefaultSettings() {
  return WriteLinesSafely(SettingsPath(), {"screenw=800", "screenh=600", "bitdepth=32", "hertz=60",
                                           "fullscreen=1", "language=en", "detail=1", "debug=0"});
}

int SaveSetting(const std::string& key, const std::string& value) {
  const std::string lowerKey = LowerCase(key);
  std::vector<std::string> lines;
  if (StreamPtr file = ReadStream(SettingsPath())) {
    while (!file->Eof()) {
      const std::string line = file->ReadLine();
      // Every line the key would be read from goes, so that the new one is the one read.
      if (!line.empty() && !LowerCase(line).starts_with(lowerKey)) lines.push_back(line);
    }
    file->Close();
  }
  lines.push_back(lowerKey + "=" + value);
  return WriteLinesSafely(SettingsPath(), lines);
}

int WriteLinesSafely(const std::string& path, const std::vector<std::string>& lines) {
  const std::string temporary = path + ".new";
  StreamPtr file = WriteStream(temporary);
  if (!file) {
    Log("Could not write file: " + path);
    return 0;
  }
  for (const std::string& line : lines) file->WriteLine(line);
  file->Close();
  // Failed() is checked after Close. On either failure the .new file is deleted, and the file at
  // path is not renamed over.
  if (file->Failed() || !RenameFile(temporary, path)) {
    DeleteFile(temporary);
    Log("Could not write file: " + path);
    return 0;
  }
  return 1;
}

float LoadEngineVariable(const std::string& key, float min, float max) {
  return LoadVariable(EnginePath(), key, min, max);
}

int LoadEngineInt(const std::string& key, float min, float max) {
  // The cast drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2.
  return static_cast<int>(LoadEngineVariable(key, min, max));
}

std::string LoadEngineText(const std::string& key) { return LoadTextVariable(EnginePath(), key); }

int WriteSettingsValues(const std::string& path, const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::string> lines;
  if (StreamPtr file = ReadStream(path)) {
    while (!file->Eof()) lines.push_back(file->ReadLine());
    file->Close();
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (const auto& [key, value] : values) {
    const std::string lowerKey = LowerCase(key);
    const std::string line = lowerKey + "=" + value;
    bool placed = false;
    std::vector<std::string> kept;
    // Each key rebuilds the whole list: lines "detail=0", "x=1", "detail=1" with detail set to 1
    // become "detail=1", "x=1".
    for (const std::string& old : lines) {
      if (!LowerCase(old).starts_with(lowerKey)) {
        kept.push_back(old);
      } else if (!placed) {
        kept.push_back(line);
        placed = true;
      }
    }
    if (!placed) kept.push_back(line);
    lines = std::move(kept);
  }
  return WriteLinesSafely(path, lines);
}
