# The skin's fonts, panel and screen files through the toolkit's reader.
qx_add_fuzz_target(fuzz_skin SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_skin.cpp LIBS qx_gui MAX_LEN 8192)
