# Tournaments.ini into the tournaments table, and the leaderboard service's table answer. Only
# the readers' own files are taken from the progress layer, not the races above it.
qx_add_fuzz_target(fuzz_tournaments
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tournaments.cpp ${CMAKE_SOURCE_DIR}/src/progress/tournament.cpp
  LIBS qx_db MAX_LEN 4096)
qx_add_fuzz_target(fuzz_parse_leaderboard
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_parse_leaderboard.cpp ${CMAKE_SOURCE_DIR}/src/progress/leaderboard_answer.cpp
  MAX_LEN 4096)
