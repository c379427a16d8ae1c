// A German locale, whose decimal separator is a comma, made global for one test: built with
// localedef into a folder of the test's own, since a fresh machine has only C and POSIX.
#pragma once

#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

class CommaDecimalLocale {
 public:
  CommaDecimalLocale() {
    const std::string command = "localedef -i de_DE -f UTF-8 '" + folder_.path() + "de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) > 1) return;  // localedef warns with 1 and still builds
    setenv("LOCPATH", folder_.path().c_str(), 1);
    try {
      std::locale::global(std::locale("de_DE.UTF-8"));
      ready_ = true;
    } catch (const std::runtime_error&) {
      unsetenv("LOCPATH");
    }
  }
  ~CommaDecimalLocale() {
    if (!ready_) return;
    std::locale::global(std::locale::classic());
    unsetenv("LOCPATH");
  }
  CommaDecimalLocale(const CommaDecimalLocale&) = delete;
  CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

  // False where the locale could not be built: the tests that need it are skipped.
  bool ready() const { return ready_; }

 private:
  TempFolder folder_;
  bool ready_ = false;
};
