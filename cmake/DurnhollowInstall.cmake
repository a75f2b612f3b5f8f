# Where `cmake --install` puts the game: the three programs (and the launcher)
# in bin/, the built resources in share/durnhollow/, which the game finds from
# its own location (share/durnhollow beside its bin/) or, failing that, from
# the prefix it was configured with.
include(GNUInstallDirs)

set(DURNHOLLOW_INSTALL_RESOURCE_DIR "${CMAKE_INSTALL_FULL_DATADIR}/durnhollow")

# The game's type is the system's DejaVu (Debian package fonts-dejavu-core):
# resources/fonts is a link to that folder, in the build tree as in the
# package, so the game reads its fonts from its own resources like the rest,
# and no copy of the font files is kept.
set(DURNHOLLOW_FONT_DIR "/usr/share/fonts/truetype/dejavu")
file(MAKE_DIRECTORY "${DURNHOLLOW_RESOURCE_DIR}")
if(NOT IS_SYMLINK "${DURNHOLLOW_RESOURCE_DIR}/fonts")
  file(CREATE_LINK "${DURNHOLLOW_FONT_DIR}" "${DURNHOLLOW_RESOURCE_DIR}/fonts" SYMBOLIC)
endif()

# pictures/, sounds/ (with the music in sounds/music/) and the fonts link.
install(DIRECTORY "${DURNHOLLOW_RESOURCE_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/durnhollow")
