# The desktop icon: the scalable drawing and the painted one must show the same picture.
qx_add_test(icons_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_icons.cpp LIBS qx_icons)
