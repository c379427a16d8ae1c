#include "platform/restart.h"

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/program_path.h"

namespace {
std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}
}  // namespace

void SetProgramArguments(int argc, char** argv) { Arguments().assign(argv, argv + argc); }

void RestartProgram() {
  const std::string program = ProgramPath();
  if (program.empty()) return;
  std::vector<char*> argv;
  for (std::string& argument : Arguments()) argv.push_back(argument.data());
  if (argv.empty()) argv.push_back(const_cast<char*>(program.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
}
