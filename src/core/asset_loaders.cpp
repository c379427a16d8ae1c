/*
 * Loads images, pixmaps, sounds, animation strips and fonts through one template that resolves the
 * path, checks that the file is there and writes a log line before and after. Each public loader
 * wraps its platform loader in a lambda and passes the log wording, so a missing file or a failed
 * load gives an empty handle that the caller must test.
 */
#include "core/asset_loaders.h"

#include "platform/audio_driver.h"
#include "platform/file_system.h"
#include "core/game_state.h"
#include "core/log.h"

namespace {

// kind as the log writes it in the middle of a line ("anim image") and at its start ("Anim Image").
struct AssetKind {
  const char* lower;
  const char* title;
};

// The return type is whatever load gives, so the early nullptr converts to that handle type.
template <typename Load>
auto LoadChecked(const AssetKind& kind, const std::string& rawPath, Load load) -> decltype(load(rawPath)) {
  std::string path = rawPath;
  // Paths containing "incbin" skip resolving, the presence check and the "Loading" line, but still
  // get the loaded or error line.
  if (path.find("incbin") == std::string::npos) {
    path = ResolveDataPath(path);
    // Any FileType answer other than 1 counts as missing, and the loader is then never called.
    if (FileType(path) != 1) {
      Log(std::string("WARNING! >>>>>>>>>>>> Cannot see ") + kind.lower + ": " + path);
      return nullptr;
    }
    Log(std::string("Loading ") + kind.lower + ": " + path);
  }
  auto loaded = load(path);
  if (loaded) {
    Log(std::string(kind.title) + " loaded");
  } else {
    Log(std::string("ERROR! >>>>>>>>>>>>>> ") + kind.title + " could not be loaded: " + path);
  }
  return loaded;
}

}  // namespace

ImagePtr LoadImageChecked(const std::string& path) {
  return LoadChecked({"image", "Image"}, path, [](const std::string& p) { return LoadImage(p); });
}

PixmapPtr LoadPixmapChecked(const std::string& path) {
  return LoadChecked({"pixmap", "Pixmap"}, path, [](const std::string& p) { return LoadPixmap(p); });
}

std::unique_ptr<TSound> LoadSoundChecked(const std::string& path, int flags) {
  return LoadChecked({"sound", "Sound"}, path, [flags](const std::string& p) { return LoadSound(p, flags); });
}

ImagePtr LoadAnimImageChecked(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount) {
  return LoadChecked({"anim image", "Anim Image"}, path, [&](const std::string& p) {
    return LoadAnimImage(p, cellWidth, cellHeight, firstCell, cellCount);
  });
}

ImageFontPtr LoadFontChecked(const std::string& path, int size, int style) {
  return LoadChecked({"font", "Font"}, path, [&](const std::string& p) { return LoadImageFont(p, size, style); });
}
