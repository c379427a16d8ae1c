# The Debian package (make package): the files of the install rules under /usr, the command
# in /usr/games as Debian keeps games (debian-layout.cmake). Its
# dependencies come from the shared libraries the program and its libraries link, read by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvex team")
set(CPACK_PACKAGE_CONTACT "The Quorvex team <team@quorvex.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down combat racing game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvex is a single-player combat racing game. You steer one of twelve
hover ships around tracks of square tiles against eleven computer drivers,
with weapons, pit stops, tournaments that unlock ships, lap records,
achievements and online lap-time leaderboards.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The bridge libraries are the package's own and need no dependency: dpkg-shlibdeps is shown
# the build's copies of them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${QX_GAME_DIR})
# OpenAL is opened at run time, so no link names it; without it the game plays through SDL.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libopenal1")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian-layout.cmake)
include(CPack)
