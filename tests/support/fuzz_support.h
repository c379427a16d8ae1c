// Helpers the fuzz targets share: a folder of their own for the run, and one embedded file
// pointed at each input in turn.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/embedded_files.h"

// A fresh folder under /tmp for the whole run, removed when the program ends. The name is
// never destroyed: the handler that removes the folder runs after every static is gone.
inline const std::string& FuzzFolder() {
  static const std::string* folder = [] {
    char pattern[] = "/tmp/quorvex-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    auto* name = new std::string(std::string(pattern) + "/");
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(FuzzFolder(), ignored);
    });
    return name;
  }();
  return *folder;
}

// Writes the input as the file name under FuzzFolder() (folders made as needed); its path.
inline std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = FuzzFolder() + name;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  if (size && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  return path;
}

// The registry keeps its entries for the whole run while an input lives for one call, so
// the one entry of that name is pointed at each input and back at nothing afterwards.
class ServedAsEmbedded {
 public:
  ServedAsEmbedded(const std::string& name, const uint8_t* data, size_t size) : entry_(Entry(name)) {
    entry_->bytes = size ? data : kNothing;
    entry_->size = size;
  }
  ~ServedAsEmbedded() {
    entry_->bytes = kNothing;
    entry_->size = 0;
  }
  ServedAsEmbedded(const ServedAsEmbedded&) = delete;
  ServedAsEmbedded& operator=(const ServedAsEmbedded&) = delete;

 private:
  static constexpr unsigned char kNothing[1] = {0};
  static EmbeddedFile* Entry(const std::string& name) {
    RegisterEmbeddedFile(name, kNothing, 0);
    return const_cast<EmbeddedFile*>(FindEmbeddedFile(name));
  }
  EmbeddedFile* entry_;
};
