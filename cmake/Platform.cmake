# The platform layer: common code, the SDL backend and the headless backend.
# FreeType is read directly for the font tables SDL_ttf does not expose.
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
file(GLOB KORVELNA_PLATFORM_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sdl/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/headless/*.cpp)
add_library(korvelna_platform STATIC ${KORVELNA_PLATFORM_SOURCES})
target_include_directories(korvelna_platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(korvelna_platform
  PRIVATE PkgConfig::SDL2 PkgConfig::FONTCONFIG PkgConfig::FREETYPE PkgConfig::FFMPEG
  PUBLIC Threads::Threads)

# Pixel loops that must vectorise to keep drawing near memory speed.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/pixel_ops.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/transition_pixels.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/bmp_decoder.cpp
  PROPERTIES COMPILE_OPTIONS "-O3;-ftree-vectorize")
