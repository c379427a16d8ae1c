# The online race's message reader: whatever a stranger sends, a message or a reason.
qx_add_fuzz_target(fuzz_net_message
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_net_message.cpp ${CMAKE_SOURCE_DIR}/src/net/net_messages.cpp
  MAX_LEN 8192)
