# CMake toolchain for Windows x86-64, cross-built with Debian's mingw-w64 in its posix thread
# model (the win32 one has no std::thread), against the libraries scripts/ports/windows-deps.sh
# builds, with programs (tests, try_run) run under Wine through wine-run.sh.
#
#   cmake -S . -B build-windows/engine -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake
#
# The libraries are looked for in KORVELNA_DEPS_PREFIX, by default build-windows/deps.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORVELNA_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVELNA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVELNA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVELNA_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${KORVELNA_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "archiver")
set(CMAKE_RANLIB ${KORVELNA_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "archive indexer")

if(NOT KORVELNA_DEPS_PREFIX)
  if(DEFINED ENV{KORVELNA_DEPS_PREFIX})
    set(KORVELNA_DEPS_PREFIX "$ENV{KORVELNA_DEPS_PREFIX}")
  else()
    get_filename_component(KORVELNA_DEPS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../build-windows/deps" ABSOLUTE)
  endif()
endif()
# try_compile projects read this file again: they are given the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KORVELNA_DEPS_PREFIX)

# Libraries, headers and CMake packages come from the prefix and the mingw-w64 runtime alone,
# never from the build machine; programs (pkg-config, code generators) from the build machine.
set(CMAKE_FIND_ROOT_PATH "${KORVELNA_DEPS_PREFIX}" /usr/${KORVELNA_MINGW_TRIPLE})
set(CMAKE_PREFIX_PATH "${KORVELNA_DEPS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees the prefix's .pc files and no others.
set(ENV{PKG_CONFIG_LIBDIR} "${KORVELNA_DEPS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Tests and try_run programs run under Wine, finding the prefix's DLLs and mingw's runtime.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh;--dlls;${KORVELNA_DEPS_PREFIX}/bin")
