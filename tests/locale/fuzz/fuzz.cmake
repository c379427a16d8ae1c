# The language file.
qx_add_fuzz_target(fuzz_language_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_language_file.cpp LIBS qx_locale
  MAX_LEN 8192)
