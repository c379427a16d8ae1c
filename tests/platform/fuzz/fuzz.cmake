# Ogg Vorbis sounds through the sample loader.
qx_add_fuzz_target(fuzz_ogg_sample SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_ogg_sample.cpp LIBS qx_audio MAX_LEN 16384)
