// Mounts for the save-folder fault tests: a small tmpfs to fill up, a folder made read-only
// by a read-only bind mount over itself. Root ignores file permissions, so chmod cannot make
// a folder read-only there; a mount can. Each mount goes when its guard goes, also when the
// test fails. Not root: the test process moves into a user and mount namespace of its own,
// where it may mount; when that is refused too, MountsUnavailable() says why.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// Empty when this process may mount; else the reason it may not (for GTEST_SKIP).
inline std::string MountsUnavailable() {
  static const std::string reason = [] {
    if (geteuid() == 0) return std::string();
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      return "not root, and no user namespace for mounting: " + std::string(std::strerror(errno));
    }
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    // Mounts made here must not reach back into the namespace we came from.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return "the private mount namespace was refused: " + std::string(std::strerror(errno));
    }
    return std::string();
  }();
  return reason;
}

// One mount on a folder, unmounted (lazily, so that an open file cannot keep it) when the
// guard goes. ok() tells whether it was made; error() why not.
class ScopedMount {
 public:
  ScopedMount(const ScopedMount&) = delete;
  ScopedMount& operator=(const ScopedMount&) = delete;
  ~ScopedMount() {
    if (mounted_) umount2(target_.c_str(), MNT_DETACH);
  }

  // A tmpfs of the given size over folder.
  static ScopedMount Tmpfs(const std::string& folder, size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    return ScopedMount(folder, mount("qx-test", folder.c_str(), "tmpfs", 0, options.c_str()) == 0);
  }

  // folder, as it is, seen read-only through its own path from now on. Files already open
  // for writing stay writable, as on a disk whose folder lost its permissions meanwhile.
  static ScopedMount ReadOnly(const std::string& folder) {
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return ScopedMount(folder, false);
    ScopedMount guard(folder, true);
    if (mount("none", folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      guard.error_ = std::strerror(errno);
      umount2(folder.c_str(), MNT_DETACH);
      guard.mounted_ = false;
    }
    return guard;
  }

  ScopedMount(ScopedMount&& other) noexcept
      : target_(std::move(other.target_)), mounted_(other.mounted_), error_(std::move(other.error_)) {
    other.mounted_ = false;
  }

  bool ok() const { return mounted_; }
  const std::string& error() const { return error_; }

 private:
  ScopedMount(std::string target, bool mounted)
      : target_(std::move(target)), mounted_(mounted), error_(mounted ? "" : std::strerror(errno)) {}

  std::string target_;
  bool mounted_ = false;
  std::string error_;
};

// Makes folder read-only for this process: owner read and search for an ordinary user, a
// read-only bind mount (held in mount) for root, who ignores permissions. Empty when done;
// else why not (for GTEST_SKIP).
inline std::string MakeFolderReadOnly(const std::filesystem::path& folder, std::optional<ScopedMount>& mount) {
  if (geteuid() != 0) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    return std::string();
  }
  mount.emplace(ScopedMount::ReadOnly(folder.string()));
  return mount->ok() ? std::string() : "root, and no read-only bind mount: " + mount->error();
}

// Fills the file system that holds folder until a write fails for want of space; the filler
// is folder + name. Returns true when the disk is full.
inline bool FillUp(const std::string& folder, const std::string& name = "filler") {
  const int file = open((folder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return false;
  const std::vector<char> block(4096, 'x');
  bool full = false;
  for (;;) {
    const ssize_t put = write(file, block.data(), block.size());
    if (put < 0) {
      full = errno == ENOSPC;
      break;
    }
    if (put < static_cast<ssize_t>(block.size())) continue;  // the last few bytes: one more try says so
  }
  close(file);
  return full;
}
