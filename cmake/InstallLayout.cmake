# Where an installed game puts its files, under the prefix (`make install PREFIX=...`):
#
#   games/korvelna                      the game (FHS: games live apart from other programs)
#   bin/dzpack, mkdemo, ...             the tools
#   share/games/korvelna/               the demo game (static data of a game)
#   share/locale/LANG/LC_MESSAGES/      the translations of the engine's own messages
#   share/applications, share/icons/hicolor, share/metainfo, share/man, share/doc/korvelna
#
# The game finds the demo game, its icon and its translations from its own folder, and the
# tools their translations from theirs, through the relative paths
# below, so an installed tree works wherever it is unpacked (a DESTDIR, a .deb taken apart).
include(GNUInstallDirs)
# Every install rule belongs to the component "game" unless it says otherwise (cmake/Install.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
set(KORVELNA_INSTALL_GAMEDIR games CACHE STRING "Folder of the game's executable, under the prefix")
set(KORVELNA_INSTALL_DEMODIR ${CMAKE_INSTALL_DATAROOTDIR}/games/korvelna CACHE STRING
    "Folder of the installed demo game, under the prefix")
set(KORVELNA_INSTALL_ICONDIR ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
set(KORVELNA_ICON_SIZES 16 22 24 32 48 64 128 256)
# The size the window shows as its own icon.
set(KORVELNA_WINDOW_ICON_SIZE 64)

set(root /korvelna-prefix)
file(RELATIVE_PATH KORVELNA_DEMO_FROM_GAME ${root}/${KORVELNA_INSTALL_GAMEDIR} ${root}/${KORVELNA_INSTALL_DEMODIR})
file(RELATIVE_PATH KORVELNA_ICONS_FROM_GAME ${root}/${KORVELNA_INSTALL_GAMEDIR} ${root}/${KORVELNA_INSTALL_ICONDIR})
file(RELATIVE_PATH KORVELNA_LOCALE_FROM_GAME ${root}/${KORVELNA_INSTALL_GAMEDIR} ${root}/${CMAKE_INSTALL_LOCALEDIR})
file(RELATIVE_PATH KORVELNA_LOCALE_FROM_TOOLS ${root}/${CMAKE_INSTALL_BINDIR} ${root}/${CMAKE_INSTALL_LOCALEDIR})
set(KORVELNA_WINDOW_ICON_FROM_GAME
    ${KORVELNA_ICONS_FROM_GAME}/${KORVELNA_WINDOW_ICON_SIZE}x${KORVELNA_WINDOW_ICON_SIZE}/apps/korvelna.png)

# The build tree keeps the same relation between the game and its icons, so that the game
# built in build/game/ shows its icon too.
cmake_path(SET KORVELNA_BUILD_ICONS NORMALIZE ${KORVELNA_GAME_DIR}/${KORVELNA_ICONS_FROM_GAME})
# And the translations, which the tools in build/bin/ find through their own relation.
cmake_path(SET KORVELNA_BUILD_LOCALE NORMALIZE ${KORVELNA_GAME_DIR}/${KORVELNA_LOCALE_FROM_GAME})
cmake_path(SET locale_from_build_tools NORMALIZE ${KORVELNA_BIN_DIR}/${KORVELNA_LOCALE_FROM_TOOLS})
if(NOT locale_from_build_tools STREQUAL KORVELNA_BUILD_LOCALE)
  message(WARNING "The tools in ${KORVELNA_BIN_DIR} look for their translations in ${locale_from_build_tools}, "
                  "not in ${KORVELNA_BUILD_LOCALE}: with this layout they speak English in the build tree")
endif()

# The version and those paths, for the programs.
configure_file(${CMAKE_SOURCE_DIR}/cmake/korvelna_build.h.in ${CMAKE_BINARY_DIR}/generated/korvelna_build.h @ONLY)
