// The reference leaderboard service for a test: PHP's built-in server on a free loopback
// port, with a data folder of its own, stopped (by its process id) when the test ends.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/temp_folder.h"

extern char** environ;

class LeaderboardService {
 public:
  LeaderboardService() : port_(FreePort()) { Start(); }
  ~LeaderboardService() { Stop(); }
  LeaderboardService(const LeaderboardService&) = delete;
  LeaderboardService& operator=(const LeaderboardService&) = delete;

  // "http://127.0.0.1:PORT", what Engine.ini's leaderboardurl would say.
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  bool running() const { return pid_ > 0; }

  void Stop() {
    if (pid_ <= 0) return;
    // The server and its workers share the process group it was started in.
    kill(-pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  // A port nobody listens on now.
  static int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
  }

 private:
  void Start() {
    setenv("QX_LEADERBOARD_DATA", data_.path().c_str(), 1);
    // Parallel clients (the load benchmark) need more than the one worker PHP starts with.
    setenv("PHP_CLI_SERVER_WORKERS", "4", 1);
    const std::string listen = "127.0.0.1:" + std::to_string(port_);
    const std::string root = std::string(QX_SERVER_DIR) + "/public";
    const char* argv[] = {"php", "-S", listen.c_str(), "-t", root.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawnp(&pid_, "php", &actions, &attributes, const_cast<char**>(argv), environ) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    unsetenv("PHP_CLI_SERVER_WORKERS");
    for (int i = 0; i < 200 && pid_ > 0 && !Listening(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }

  bool Listening() const {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool up = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return up;
  }

  TempFolder data_;
  int port_;
  pid_t pid_ = -1;
};
