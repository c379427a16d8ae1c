# Fuzz targets: one LLVMFuzzerTestOneInput per reader of outside data, built two ways.
#  - In the ordinary build each target is linked with our replay driver
#    (tests/support/fuzz_replay_main.cpp): ctest replays its seeds, then mutates them for a
#    few seconds on a fixed random seed. The sanitizer build (make test-asan) runs the same.
#  - In the clang build of `make fuzz` (QX_FUZZ=ON) each target is linked with libFuzzer, the
#    libraries under it instrumented for coverage with AddressSanitizer and UBSan, and
#    tools/run-fuzzers.sh runs every target for FUZZ_SECONDS on a corpus kept between runs.
# Seeds come from tools/fuzz_seeds, written into ${QX_FUZZ_SEEDS}/<name>/ at build time.
set(QX_FUZZ_TEST_SECONDS 3 CACHE STRING "Seconds of random mutation per fuzz target under ctest")
set(QX_FUZZ_SEEDS ${CMAKE_BINARY_DIR}/fuzz_seeds CACHE PATH "The folder of the fuzz targets' seed corpora")
set(QX_FUZZ_MANIFEST ${CMAKE_BINARY_DIR}/fuzz_targets.txt)
file(WRITE ${QX_FUZZ_MANIFEST} "")
if(QX_FUZZ)
  add_custom_target(fuzz_targets)
endif()

# qx_add_fuzz_target(name SOURCES ... LIBS ... MAX_LEN bytes)
function(qx_add_fuzz_target name)
  cmake_parse_arguments(ARG "" "MAX_LEN" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_MAX_LEN)
    set(ARG_MAX_LEN 4096)
  endif()
  file(APPEND ${QX_FUZZ_MANIFEST} "${name} ${ARG_MAX_LEN}\n")
  if(QX_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${name})
  else()
    add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/fuzz_replay_main.cpp)
    add_dependencies(${name} fuzz_seeds)
    qx_warnings(${name})
    add_test(NAME Fuzz.${name}
      COMMAND ${name} --seconds ${QX_FUZZ_TEST_SECONDS} --seed 1 --max-len ${ARG_MAX_LEN} ${QX_FUZZ_SEEDS}/${name})
    set_tests_properties(Fuzz.${name} PROPERTIES TIMEOUT 120)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
