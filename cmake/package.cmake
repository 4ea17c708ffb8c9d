# The Debian package of the game (scripts/package): the "game" component installed under /usr, with the
# runtime dependencies that dpkg-shlibdeps finds in the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nibbleton)
set(CPACK_PACKAGE_VENDOR "The Nibbleton developers")
set(CPACK_PACKAGE_CONTACT "${NIBBLETON_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME nibbleton)
set(CPACK_DEBIAN_GAME_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library names: the font of the texts, and a driver that draws without a graphics card.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, libgl1-mesa-dri")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch game for a child of three: make ten foods and throw parties")
# CPack puts the summary first and indents each line of this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ten foods are made in 41 short steps of tapping, dragging, swiping and
painting, and each ends in a party on a stage. Nothing needs reading, and
nothing can go wrong. What the child paints comes back on the characters in
later steps and at the parties.

It draws with OpenGL ES 2 or with the software renderer, on X11 or Wayland.")
include(CPack)
