// Another program run beside this one (the game's own server for a hosted online race): its
// output goes to a file, it ends when asked or when this program ends, and it is never left
// behind as a zombie.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

class TChildProcess {
 public:
  // Starts program with the arguments (not counting its name), its standard output and error
  // appended to outputPath. Null, with the reason, when it could not be started.
  static std::unique_ptr<TChildProcess> Start(const std::string& program, const std::vector<std::string>& arguments,
                                              const std::string& outputPath, std::string& error);
  // Asks it to end (SIGTERM), gives it a moment, then makes it (SIGKILL).
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // False once it has ended; its exit status is then ExitStatus() (-1 for a signal).
  bool Running();
  int ExitStatus() const { return status_; }

 private:
  explicit TChildProcess(pid_t pid) : pid_(pid) {}
  pid_t pid_;
  bool ended_ = false;
  int status_ = -1;
};
