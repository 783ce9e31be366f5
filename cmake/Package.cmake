# `make package`: a Debian package made by CPack from the install rules, for the prefix /usr:
# the game in /usr/games, its data in /usr/share/games/korvelna, the tools in /usr/bin. Its
# library dependencies are computed from the binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvelna)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${KORVELNA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVELNA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hidden-object game of fifteen painted scenes")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvelna is a hidden-object game: fifteen painted scenes, each hiding
a set of objects to find by clicking them. A parchment scroll lists what
is left to find, an animated menu holds nine save slots, and films open
and close the game.
.
This package holds the game with a demo game of its own, and the tools
to make, inspect and take apart the game's archives and to write the
demo game. The game also plays the data of the original Windows game of
the same name, which is not part of this package.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the game falls back to when the original's is not installed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-oldstandard, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
# Only the component "game": the full licence text is Debian's own common licence there.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};game;/")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# The package is labelled with its binaries' architecture, dpkg's name for the compiler's target:
# left to itself CPack takes the build machine's, which a cross build's package is not for.
# dpkg-shlibdeps takes the libraries of that architecture, as it skips those of any other.
find_program(KORVELNA_DPKG_ARCHITECTURE dpkg-architecture)
if(KORVELNA_DPKG_ARCHITECTURE AND CMAKE_LIBRARY_ARCHITECTURE)
  execute_process(COMMAND ${KORVELNA_DPKG_ARCHITECTURE} -q DEB_HOST_ARCH -t ${CMAKE_LIBRARY_ARCHITECTURE}
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
# What `make package` writes, as the package test looks for it.
set(KORVELNA_DEB_FILE
    ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
include(CPack)
