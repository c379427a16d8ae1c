# The replay file reader: whatever the bytes, a replay or a reason, never a fault.
qx_add_fuzz_target(fuzz_replay
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_replay.cpp ${CMAKE_SOURCE_DIR}/src/race/replay.cpp
          ${CMAKE_SOURCE_DIR}/src/race/replay_codec.cpp
  MAX_LEN 8192)
# The ghost lap reader: ghosts come from the save folder and from the leaderboard service.
qx_add_fuzz_target(fuzz_ghost
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ghost.cpp ${CMAKE_SOURCE_DIR}/src/race/ghost_lap.cpp
  MAX_LEN 8192)
