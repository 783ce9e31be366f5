# The demo game in build/game/ and the game's icons in the build tree: made by mkdemo, or,
# in a build only to play (KORVELNA_PLAY_ONLY), copied from folders mkdemo made elsewhere.
set(KORVELNA_PREBUILT_DEMO "" CACHE PATH "A demo game folder made by mkdemo, for a build without mkdemo")
set(KORVELNA_PREBUILT_ICONS "" CACHE PATH "An icon folder made by 'mkdemo --icons', for a build without mkdemo")

set(KORVELNA_HAVE_DEMO OFF)
set(KORVELNA_HAVE_ICONS OFF)
set(icons_stamp ${KORVELNA_BUILD_ICONS}/.icons-stamp)

if(TARGET mkdemo)
  # The demo game itself is made by tools/mkdemo/CMakeLists.txt (target demo_content).
  set(KORVELNA_HAVE_DEMO ON)
  set(KORVELNA_HAVE_ICONS ON)
  add_custom_command(
    OUTPUT ${icons_stamp}
    COMMAND $<TARGET_FILE:mkdemo> --icons ${KORVELNA_BUILD_ICONS}
    COMMAND ${CMAKE_COMMAND} -E touch ${icons_stamp}
    DEPENDS mkdemo
    COMMENT "Drawing the game's icons in ${KORVELNA_BUILD_ICONS}"
    VERBATIM)
  add_custom_target(icons ALL DEPENDS ${icons_stamp})
else()
  # A folder made elsewhere, copied into the build tree, and again when mkdemo wrote it anew
  # (its list of the files it wrote is newer).
  function(korvelna_prebuilt target source destination stamp)
    set(made_anew)
    if(EXISTS ${source}/.mkdemo-files)
      set(made_anew ${source}/.mkdemo-files)
    endif()
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${destination}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${made_anew}
      COMMENT "Copying ${source} to ${destination}"
      VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${stamp})
  endfunction()
  if(KORVELNA_PREBUILT_DEMO)
    set(KORVELNA_HAVE_DEMO ON)
    korvelna_prebuilt(demo_content ${KORVELNA_PREBUILT_DEMO} ${KORVELNA_GAME_DIR} ${KORVELNA_GAME_DIR}/.mkdemo-stamp)
  else()
    message(STATUS "No demo game: this build has no mkdemo and KORVELNA_PREBUILT_DEMO names no folder; "
                   "the game plays a game folder given on its command line")
  endif()
  if(KORVELNA_PREBUILT_ICONS)
    set(KORVELNA_HAVE_ICONS ON)
    korvelna_prebuilt(icons ${KORVELNA_PREBUILT_ICONS} ${KORVELNA_BUILD_ICONS} ${icons_stamp})
  else()
    message(STATUS "No icons: this build has no mkdemo and KORVELNA_PREBUILT_ICONS names no folder")
  endif()
endif()
