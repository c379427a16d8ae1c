#include "platform/data_folder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The language file is the one file the game cannot start without.
bool HoldsData(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / "Languages" / "QX.blf", error);
}

std::string WithSlash(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

}  // namespace

DataFolder FindDataFolder(const std::string& programPath, const std::string& workingFolder) {
  const fs::path programFolder = fs::path(programPath).parent_path();
  const bool beside = !programPath.empty() && HoldsData(programFolder);
  // Paths stay relative to the working folder when it holds the data, as they always were.
  if (!workingFolder.empty() && HoldsData(workingFolder)) return {"", beside};
  if (programPath.empty()) return {};
  if (beside) return {WithSlash(programFolder), true};
  const fs::path installed = (programFolder / kInstalledDataFolder).lexically_normal();
  if (HoldsData(installed)) return {WithSlash(installed), false};
  return {};
}

std::string CurrentFolder() {
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  return error ? std::string() : folder.string();
}
