/*
 * Keeps a copy of the program's arguments, lets options be dropped or added, and re-executes the
 * program with them through execv. SetProgramArguments has to run first; otherwise a restart
 * passes only the program path.
 */
#include "platform/restart.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/program_path.h"

namespace {
std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}
}  // namespace

void SetProgramArguments(int argc, char** argv) { Arguments().assign(argv, argv + argc); }

void DropProgramOption(const std::string& option) {
  std::vector<std::string>& arguments = Arguments();
  std::vector<std::string> kept;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // Index 0, the program name, is always kept; a bare option also skips the next argument as its
    // value, and when it is last the loop simply ends.
    if (i > 0 && arguments[i] == option) {
      ++i;  // its value goes with it
      continue;
    }
    // The option=value form takes only itself.
    if (i > 0 && arguments[i].rfind(option + "=", 0) == 0) continue;
    kept.push_back(arguments[i]);
  }
  arguments = std::move(kept);
}

void AddProgramOption(const std::string& option) {
  std::vector<std::string>& arguments = Arguments();
  if (std::find(arguments.begin(), arguments.end(), option) == arguments.end()) arguments.push_back(option);
}

void RestartProgram() {
  const std::string program = ProgramPath();
  if (program.empty()) return;
  std::vector<char*> argv;
  for (std::string& argument : Arguments()) argv.push_back(argument.data());
  // With no arguments stored, the program path becomes argv[0].
  if (argv.empty()) argv.push_back(const_cast<char*>(program.c_str()));
  argv.push_back(nullptr);
  // execv returns only on failure; argv points into the stored strings, which stay alive after the
  // call.
  execv(program.c_str(), argv.data());
}
