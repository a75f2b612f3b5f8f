# The .deb: `cpack -G DEB` in a build folder makes durnhollow_VERSION-1_ARCH.deb
# of everything `cmake --install` puts in place, under /usr. Its dependencies
# are the runtime packages of the libraries the programs link (dpkg-shlibdeps),
# and the fonts the game reads.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "durnhollow")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "The Durnhollow developers <developers@durnhollow.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DURNHOLLOW_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${PROJECT_DESCRIPTION}\n"
    " The last walled city of humanity: three rings of walls in four directions,\n"
    " against waves of titans. A single-player, real-time strategy game whose time\n"
    " is wall-clock time from a network clock; everything goes on while the game is\n"
    " closed and is caught up when it opens again.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The mixer and libnotify are opened when first needed, so dpkg-shlibdeps
# does not see them: the sound is part of the game, notifications a comfort.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0")
# The links of the settings screen open in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libnotify4")
include(CPack)
