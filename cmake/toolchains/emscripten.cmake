# CMake toolchain for the browser: Debian's emscripten, against the libraries
# scripts/ports/web-deps.sh builds, with threads (-pthread) and programs (tests, try_run) run
# under node.
#
#   cmake -S . -B build-web/engine -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake
#
# The libraries are looked for in KORVELNA_DEPS_PREFIX, by default build-web/deps. They are
# linked as archives by path (pkg-config's and CMake's packages resolve them so): emcc would
# take a bare -lSDL2 or -sUSE_SDL=2 for one of its own ports, which it downloads.
if(NOT KORVELNA_DEPS_PREFIX)
  if(DEFINED ENV{KORVELNA_DEPS_PREFIX})
    set(KORVELNA_DEPS_PREFIX "$ENV{KORVELNA_DEPS_PREFIX}")
  else()
    get_filename_component(KORVELNA_DEPS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../build-web/deps" ABSOLUTE)
  endif()
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVELNA_DEPS_PREFIX)

# node 18 and later has a fetch of its own, which emscripten 3.1.6's loader takes for a
# browser's and fails to read the .wasm file with.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
# Debian's emcc is run by the first python3 of PATH, which may be another installation's (a
# version manager's, slower to start, and not the one Debian's emcc is made for).
set(ENV{EMSDK_PYTHON} /usr/bin/python3)

# Each try_compile reads this file again, and Debian's asks emcc for its versions twice each time
# (a second of Python for every check of a configure step): they are handed down instead.
if(KORVELNA_EMSCRIPTEN_VERSIONS)
  list(GET KORVELNA_EMSCRIPTEN_VERSIONS 0 EMSCRIPTEN_VERSION)
  list(GET KORVELNA_EMSCRIPTEN_VERSIONS 1 CMAKE_C_COMPILER_VERSION)
  set(CMAKE_CXX_COMPILER_VERSION "${CMAKE_C_COMPILER_VERSION}")
endif()
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(KORVELNA_EMSCRIPTEN_VERSIONS "${EMSCRIPTEN_VERSION};${CMAKE_C_COMPILER_VERSION}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVELNA_EMSCRIPTEN_VERSIONS)

list(APPEND CMAKE_FIND_ROOT_PATH "${KORVELNA_DEPS_PREFIX}")
set(CMAKE_PREFIX_PATH "${KORVELNA_DEPS_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${KORVELNA_DEPS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The libraries are built with threads, so everything linking them is: wasm-ld refuses to mix.
# SDL's audio calls two of emscripten's library functions that its build does not pull in.
set(CMAKE_C_FLAGS_INIT "-pthread")
set(CMAKE_CXX_FLAGS_INIT "-pthread")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-pthread '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall'")
# The build runs emcc outside this process: the same Python for it, and for its JavaScript
# optimisers (from -O1 on) the modules of Debian's node.
# A launcher the build is given (ccache) comes first.
foreach(lang C CXX)
  set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_${lang}_COMPILER_LAUNCHER} env EMSDK_PYTHON=/usr/bin/python3)
  set(CMAKE_${lang}_LINKER_LAUNCHER ${CMAKE_${lang}_LINKER_LAUNCHER} env EMSDK_PYTHON=/usr/bin/python3
    NODE_PATH=/usr/share/nodejs)
endforeach()
