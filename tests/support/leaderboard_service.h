// The reference leaderboard service for a test: PHP's built-in server on a free loopback
// port over a freshly migrated database of its own, stopped (by its process group) when the
// test ends. The back end is QX_TEST_BACKEND's (sqlite, pgsql or mysql; sqlite when unset):
// server/tests/databases.php sets the database up on the servers of database-servers.sh, as a
// host would, and the service runs with the account that may only read, insert and update.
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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

struct TLeaderboardServiceOptions {
  std::string backend;  // empty: QX_TEST_BACKEND's, or sqlite
  bool migrated = true;
  // Settings on top of the database's (QX_LEADERBOARD_...); uploads are not rate-limited
  // unless a test says so, and bare times are kept (unverified) unless a test says not.
  std::vector<std::pair<std::string, std::string>> settings;
  // Game version => the verifier program (the built game), written into the service's
  // config.local.php.
  std::vector<std::pair<std::string, std::string>> verifiers;
  // The weekly challenge's tracks, in turn (one: every week's).
  std::vector<std::string> weeklyTracks;

  // Over a database that server/bin/migrate has not set up.
  static TLeaderboardServiceOptions Unmigrated() {
    TLeaderboardServiceOptions options;
    options.migrated = false;
    return options;
  }
  static TLeaderboardServiceOptions Setting(const std::string& key, const std::string& value) {
    TLeaderboardServiceOptions options;
    options.settings.emplace_back(key, value);
    return options;
  }
};

class LeaderboardService {
 public:
  LeaderboardService() : LeaderboardService(TLeaderboardServiceOptions{}) {}
  explicit LeaderboardService(TLeaderboardServiceOptions options) : port_(FreePort()) {
    backend_ = !options.backend.empty() ? options.backend
               : std::getenv("QX_TEST_BACKEND") ? std::getenv("QX_TEST_BACKEND")
                                                : "sqlite";
    if (SetUpDatabase(options.migrated)) Start(options);
  }
  ~LeaderboardService() { Stop(); }
  LeaderboardService(const LeaderboardService&) = delete;
  LeaderboardService& operator=(const LeaderboardService&) = delete;

  // "http://127.0.0.1:PORT", what Engine.ini's leaderboardurl would say.
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  bool running() const { return pid_ > 0; }
  const std::string& backend() const { return backend_; }
  // Why the service is not running.
  const std::string& error() const { return error_; }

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
  // The database's settings from databases.php, one KEY=VALUE a line.
  bool SetUpDatabase(bool migrated) {
    const std::string command = "php '" + std::string(QX_SERVER_DIR) + "/tests/databases.php' " + backend_ + " '" +
                                data_.path() + "'" + (migrated ? "" : " --no-migrate") + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
      error_ = "php cannot be started";
      return false;
    }
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    if (pclose(pipe) != 0) {
      error_ = output.empty() ? "databases.php failed" : output;
      return false;
    }
    for (size_t start = 0; start < output.size();) {
      size_t end = output.find('\n', start);
      if (end == std::string::npos) end = output.size();
      const std::string line = output.substr(start, end - start);
      const size_t equals = line.find('=');
      if (equals != std::string::npos) settings_.emplace_back(line.substr(0, equals), line.substr(equals + 1));
      start = end + 1;
    }
    return true;
  }

  // The verifiers as config.local.php lists them; answers the file's path.
  std::string WriteConfig(const TLeaderboardServiceOptions& options) const {
    const std::string path = data_.path() + "config.local.php";
    std::string text = "<?php return ['verifiers' => [";
    for (const auto& [version, program] : options.verifiers) text += "'" + version + "' => '" + program + "', ";
    text += "], 'weekly_tracks' => [";
    for (const std::string& track : options.weeklyTracks) text += "'" + track + "', ";
    text += "]];\n";
    if (FILE* file = std::fopen(path.c_str(), "w")) {
      std::fputs(text.c_str(), file);
      std::fclose(file);
    }
    return path;
  }

  void Start(const TLeaderboardServiceOptions& options) {
    const std::vector<std::pair<std::string, std::string>>& extra = options.settings;
    std::vector<std::string> environment;
    const auto set = [&environment](const std::string& key, const std::string& value) {
      environment.push_back(key + "=" + value);
    };
    for (char** entry = environ; *entry; ++entry) {
      if (std::strncmp(*entry, "QX_LEADERBOARD_", 15) != 0) environment.emplace_back(*entry);
    }
    // Parallel clients (the load benchmark) need more than the one worker PHP starts with.
    set("PHP_CLI_SERVER_WORKERS", "4");
    bool limited = false, bare = false;
    for (const auto& [key, value] : extra) {
      set(key, value);
      limited = limited || key == "QX_LEADERBOARD_UPLOADS_PER_MINUTE";
      bare = bare || key == "QX_LEADERBOARD_UNVERIFIED_UPLOADS";
    }
    if (!limited) set("QX_LEADERBOARD_UPLOADS_PER_MINUTE", "0");
    if (!bare) set("QX_LEADERBOARD_UNVERIFIED_UPLOADS", "1");
    set("QX_LEADERBOARD_CONFIG", WriteConfig(options));
    set("QX_LEADERBOARD_DATA", data_.path());
    for (const auto& [key, value] : settings_) {
      if (key.rfind("QX_LEADERBOARD_MIGRATE_", 0) != 0) set(key, value);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const std::string listen = "127.0.0.1:" + std::to_string(port_);
    const std::string root = std::string(QX_SERVER_DIR) + "/public";
    const std::string log = data_.path() + "server.log";
    const char* argv[] = {"php", "-S", listen.c_str(), "-t", root.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (posix_spawnp(&pid_, "php", &actions, &attributes, const_cast<char**>(argv), envp.data()) != 0) {
      pid_ = -1;
      error_ = "php -S cannot be started";
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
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
  std::string backend_;
  std::string error_;
  std::vector<std::pair<std::string, std::string>> settings_;
};
