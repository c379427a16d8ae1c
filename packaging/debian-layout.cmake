# Run by CPack on the staged files before it builds the Debian package. Debian keeps games'
# commands in /usr/games, so the packaged program moves there; its libraries and data stay
# where its own path finds them (../lib/games/quorvex, ../share/quorvex from /usr/games as
# from /usr/bin).
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${stage}/bin/quorvex")
  message(FATAL_ERROR "no ${stage}/bin/quorvex to move to /usr/games")
endif()
file(MAKE_DIRECTORY "${stage}/games")
file(RENAME "${stage}/bin/quorvex" "${stage}/games/quorvex")
file(GLOB left "${stage}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${stage}/bin")
endif()

# The menu starts it by its full path: /usr/games is not on every session's PATH.
file(GLOB entries "${stage}/share/applications/*.desktop")
foreach(entry ${entries})
  file(READ "${entry}" text)
  string(REPLACE "\nExec=quorvex\n" "\nExec=/usr/games/quorvex\n" text "${text}")
  file(WRITE "${entry}" "${text}")
endforeach()
