// Built with AddressSanitizer together with the database wrapper: a wrapper held by a global
// and never closed must die cleanly after every other static, as the game's GameDb may when
// the program leaves through exit(). The sanitizer turns a use after free into a failure.
#include <cstdlib>
#include <memory>

#include "core/sqliter.h"

namespace {
std::unique_ptr<TSQLiter> Held;
}

int main() {
  Held = std::make_unique<TSQLiter>();
  if (Held->Open(":memory:", true) != 0) return 2;
  // A second wrapper, so that the list is used before the program ends.
  TSQLiter other;
  std::exit(0);
}
