# Settings and tunables, the credits text, and pictures through the checked loaders.
qx_add_fuzz_target(fuzz_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_settings.cpp LIBS qx_state MAX_LEN 4096)
qx_add_fuzz_target(fuzz_credits SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_credits.cpp LIBS qx_state MAX_LEN 4096)
qx_add_fuzz_target(fuzz_pictures SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_pictures.cpp LIBS qx_loaders MAX_LEN 16384)
