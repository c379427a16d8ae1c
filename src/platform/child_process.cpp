#include "platform/child_process.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

// How long an asked child has to end before it is made to.
constexpr int kEndGraceMs = 2000;

}  // namespace

std::unique_ptr<TChildProcess> TChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                                                    const std::string& outputPath, std::string& error) {
  // Everything the child needs is made before the fork: after it only system calls run.
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (output < 0) {
    error = "cannot write " + outputPath + ": " + std::strerror(errno);
    return nullptr;
  }
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error = std::string("cannot start a program: ") + std::strerror(errno);
    close(output);
    return nullptr;
  }
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Ends with the game, however the game ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // Nothing of the game's (its window, its sockets) stays open in the other program.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    execv(program.c_str(), argv.data());
    const int failed = errno;
    (void)!write(report[1], &failed, sizeof failed);
    _exit(127);
  }
  close(output);
  close(report[1]);
  if (pid < 0) {
    error = std::string("cannot start a program: ") + std::strerror(errno);
    close(report[0]);
    return nullptr;
  }
  // The pipe closes on a successful exec; an errno comes through it when the exec failed.
  int failed = 0;
  const ssize_t got = read(report[0], &failed, sizeof failed);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof failed)) {
    waitpid(pid, nullptr, 0);
    error = "cannot start " + program + ": " + std::strerror(failed);
    return nullptr;
  }
  return std::unique_ptr<TChildProcess>(new TChildProcess(pid));
}

bool TChildProcess::Running() {
  if (ended_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  ended_ = true;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

TChildProcess::~TChildProcess() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEndGraceMs);
  while (Running() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!Running()) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}
