# The leaderboard answer reader under libFuzzer, with a short smoke run under ctest; the probe
# for a working clang with libFuzzer is the track fuzzer's (tests/track/fuzz/fuzz.cmake).
if(QX_CLANGXX AND QX_LIBFUZZER_WORKS)
  set(leaderboard_fuzz_sources
    ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_parse_leaderboard.cpp
    ${CMAKE_SOURCE_DIR}/src/progress/leaderboard_answer.cpp)
  set(leaderboard_fuzz_program ${CMAKE_CURRENT_BINARY_DIR}/fuzz_parse_leaderboard)
  add_custom_command(OUTPUT ${leaderboard_fuzz_program}
    COMMAND ${QX_CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
      -I${CMAKE_SOURCE_DIR}/src ${leaderboard_fuzz_sources} -o ${leaderboard_fuzz_program}
    DEPENDS ${leaderboard_fuzz_sources}
    COMMENT "Building the leaderboard answer fuzzer with clang" VERBATIM)
  add_custom_target(fuzz_parse_leaderboard ALL DEPENDS ${leaderboard_fuzz_program})
  # Seeds: the answers of the edge cases, written at configure time.
  set(leaderboard_seeds ${CMAKE_CURRENT_BINARY_DIR}/leaderboard_seeds)
  file(MAKE_DIRECTORY ${leaderboard_seeds})
  file(WRITE ${leaderboard_seeds}/two_rows "bob\nann,61000,bob,62500,")
  file(WRITE ${leaderboard_seeds}/no_trailing_comma "bob\nann,61000,bob,62500")
  file(WRITE ${leaderboard_seeds}/empty_first_name "ann\n,5,ann,61000,")
  file(WRITE ${leaderboard_seeds}/odd_times "ann\nann,,bob,x,c,99999999999999,")
  set(leaderboard_found ${CMAKE_CURRENT_BINARY_DIR}/leaderboard_fuzz_found)
  add_test(NAME leaderboard_fuzz_smoke
    COMMAND sh -c "rm -rf '${leaderboard_found}' && mkdir -p '${leaderboard_found}' && '${leaderboard_fuzz_program}' -seed=1 -max_total_time=4 -max_len=4096 -rss_limit_mb=1024 -print_final_stats=1 '${leaderboard_found}' '${leaderboard_seeds}'")
else()
  add_test(NAME leaderboard_fuzz_smoke COMMAND sh -c "echo 'clang with libFuzzer not found: the fuzz smoke run is skipped'; exit 77")
  set_tests_properties(leaderboard_fuzz_smoke PROPERTIES SKIP_RETURN_CODE 77)
endif()
