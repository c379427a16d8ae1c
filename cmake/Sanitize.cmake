# Sanitizer builds, each in a build folder of its own:
#  QX_SANITIZE  AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer over
#               everything built (make test-asan); undefined behaviour ends the program.
#  QX_FUZZ      the fuzz targets alone, with clang: the libraries instrumented for libFuzzer's
#               coverage and both sanitizers (make fuzz).
option(QX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QX_FUZZ "Build only the fuzz targets, with clang's libFuzzer" OFF)
set(qx_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(QX_SANITIZE)
  # Line tables are all a sanitizer's report needs; full debug information only slows the
  # build that CI makes twice.
  add_compile_options(${qx_sanitizers} -g1)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QX_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link ${qx_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()
