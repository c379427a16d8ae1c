# Track files, built-in and saved.
qx_add_fuzz_target(fuzz_load_track SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_load_track.cpp LIBS qx_track MAX_LEN 40000)
