/*
 * Wraps POSIX calls and the project's stream helpers for the game's file work, turning backslashes
 * into slashes first and refusing any change to an embedded location. Results are 1 or 0, except
 * that FileType gives 0, 1 or 2. CopyFile and WriteFileReplacing each delete what they wrote when
 * any step fails.
 */
#include "platform/file_system.h"

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/embedded_files.h"
#include "platform/open_stream.h"

std::string NormalisePath(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

int FileType(const std::string& path) {
  if (path.empty() || IsEmbeddedLocation(path)) return 0;
  std::string native = NormalisePath(path);
  // "Tracks/" names the folder Tracks.
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  struct stat info {};
  if (stat(native.c_str(), &info) != 0) return 0;
  if (S_ISDIR(info.st_mode)) return 2;
  if (S_ISREG(info.st_mode)) return 1;
  return 0;
}

int CreateDir(const std::string& path, bool recurse) {
  std::string native = NormalisePath(path);
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  if (native.empty() || IsEmbeddedLocation(native)) return 0;
  if (FileType(native) == 2) return 1;
  if (recurse) {
    const size_t slash = native.find_last_of('/');
    // Parents are made first: for a/b/c this makes a, then a/b. A parent's failure shows only in
    // the final mkdir. The slash > 0 test keeps /x from recursing on an empty path.
    if (slash != std::string::npos && slash > 0) CreateDir(native.substr(0, slash), true);
  }
  // EEXIST is allowed, and the check after it returns 0 when a file, not a folder, holds the name.
  if (mkdir(native.c_str(), 0755) != 0 && errno != EEXIST) return 0;
  return FileType(native) == 2 ? 1 : 0;
}

int CopyFile(const std::string& source, const std::string& destination) {
  StreamPtr in = ReadStream(source);
  if (!in) return 0;
  StreamPtr out = WriteStream(destination);
  if (!out) return 0;
  char block[4096];
  bool ok = true;
  size_t got = 0;
  while (ok && (got = in->Read(block, sizeof block)) > 0) ok = out->Write(block, got) == got;
  // A Read that returns 0 before the end of the source counts as a failure.
  ok = ok && in->Eof();
  in->Close();
  out->Close();
  // Checked after Close, so an error met while closing counts too.
  ok = ok && !out->Failed();
  // Half a database is worse than none: the next start would take it for a good copy.
  if (!ok) DeleteFile(destination);
  return ok ? 1 : 0;
}

int DeleteFile(const std::string& path) {
  if (IsEmbeddedLocation(path)) return 0;
  const std::string native = NormalisePath(path);
  if (FileType(native) == 1) unlink(native.c_str());
  // A folder, or nothing, at the path returns 1 without any unlink.
  return FileType(native) == 1 ? 0 : 1;
}

int RenameFile(const std::string& from, const std::string& to) {
  if (IsEmbeddedLocation(from) || IsEmbeddedLocation(to)) return 0;
  return std::rename(NormalisePath(from).c_str(), NormalisePath(to).c_str()) == 0 ? 1 : 0;
}

int WriteFileReplacing(const std::string& path, const std::string& bytes) {
  if (IsEmbeddedLocation(path)) return 0;
  const std::string temporary = path + ".part";
  bool written = false;
  {
    std::ofstream out(NormalisePath(temporary), std::ios::binary | std::ios::trunc);
    // The enclosing block closes the stream before the rename below.
    written = out && out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
  }
  if (written && RenameFile(temporary, path)) return 1;
  DeleteFile(temporary);
  return 0;
}

int CanWrite(const std::string& path) { return access(NormalisePath(path).c_str(), W_OK) == 0 ? 1 : 0; }
