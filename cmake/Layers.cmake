# One static library a layer, each linking only the layers below it (DESIGN.md, "Layout"):
#
#   app                                 start-up, command line, replay session
#   game   menu                         the two screens (never each other)
#   shell                               the shell's steps the screens run at their creation
#   state                               the game state the screens hand each other
#   sound  film                         music; the film form
#   archive                             the archive reader and writer
#   sdl    headless                     the two desktops behind the platform seam
#   platform                            the seam and its rooms (loop, forms, graphics, ...)
#
# The build also runs cmake/CheckLayers.cmake over every source: an include that points up or
# sideways fails the build and the `Layers.IncludesPointDown` test, before any link could.

# korvelna_layer(NAME DIRS dir... [LINKS lib...] [PRIVATE_LINKS lib...])
function(korvelna_layer name)
  cmake_parse_arguments(LAYER "" "" "DIRS;LINKS;PRIVATE_LINKS" ${ARGN})
  set(globs)
  foreach(dir ${LAYER_DIRS})
    list(APPEND globs ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  add_library(korvelna_${name} STATIC ${sources})
  target_include_directories(korvelna_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(korvelna_${name} PUBLIC ${LAYER_LINKS} PRIVATE ${LAYER_PRIVATE_LINKS})
endfunction()

# FreeType is read directly for the font tables SDL_ttf does not expose. The shared pictures,
# fonts and media checks use SDL, SDL_image, SDL_ttf and FFmpeg on purpose, so that a headless
# test sees the pixels a player sees; the window, audio output and film player are sdl/'s alone.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
korvelna_layer(platform
  DIRS platform platform/loop platform/forms platform/graphics platform/transitions platform/media platform/system
  LINKS Threads::Threads
  PRIVATE_LINKS PkgConfig::SDL2 PkgConfig::FONTCONFIG PkgConfig::FREETYPE PkgConfig::FFMPEG)
# Pixel loops that must vectorise to keep drawing near memory speed.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/graphics/pixel_ops.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/transitions/transition_pixels.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/graphics/bmp_palette.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/graphics/bmp_bit_fields.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/graphics/bmp_rle.cpp
  PROPERTIES COMPILE_OPTIONS "-O3;-ftree-vectorize")

korvelna_layer(sdl DIRS platform/sdl LINKS korvelna_platform PRIVATE_LINKS PkgConfig::SDL2 PkgConfig::FFMPEG)
korvelna_layer(headless DIRS platform/headless LINKS korvelna_platform)
korvelna_layer(archive DIRS archive LINKS korvelna_platform)
korvelna_layer(sound DIRS sound LINKS korvelna_archive)
korvelna_layer(film DIRS film LINKS korvelna_archive)
korvelna_layer(state DIRS state LINKS korvelna_archive)
korvelna_layer(shell DIRS shell LINKS korvelna_state)
korvelna_layer(game DIRS game LINKS korvelna_shell korvelna_sound korvelna_film)
korvelna_layer(menu DIRS menu LINKS korvelna_shell korvelna_sound korvelna_film)
# The player's settings file is read with inih, written as plain text.
pkg_check_modules(INIH REQUIRED IMPORTED_TARGET inih)
korvelna_layer(app DIRS app LINKS korvelna_game korvelna_menu korvelna_sdl korvelna_headless
  PRIVATE_LINKS nlohmann_json::nlohmann_json CLI11::CLI11 PkgConfig::INIH)
# The version and the installed layout (cmake/InstallLayout.cmake), for the game and the tools.
target_include_directories(korvelna_app PUBLIC ${CMAKE_BINARY_DIR}/generated)

add_executable(korvelna ${CMAKE_SOURCE_DIR}/src/main.cpp)
target_link_libraries(korvelna PRIVATE korvelna_app)
set_target_properties(korvelna PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVELNA_GAME_DIR})

# The include-direction check, as a build step over every source file of src/.
file(GLOB_RECURSE KORVELNA_ALL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
set(KORVELNA_LAYERS_STAMP ${CMAKE_BINARY_DIR}/layers-checked.stamp)
add_custom_command(
  OUTPUT ${KORVELNA_LAYERS_STAMP}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${KORVELNA_LAYERS_STAMP}
  DEPENDS ${KORVELNA_ALL_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking that every include points down"
  VERBATIM)
add_custom_target(check_layers ALL DEPENDS ${KORVELNA_LAYERS_STAMP})
foreach(layer platform sdl headless archive sound film state shell game menu app)
  add_dependencies(korvelna_${layer} check_layers)
endforeach()
