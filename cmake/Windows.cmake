# What a Windows build adds (cross-built with mingw-w64, cmake/toolchains/): the system's
# version it needs, the vectors' stack alignment, the C++ runtime linked in, and the programs'
# resources (the game's icon, its version, its manifest).
if(NOT WIN32)
  return()
endif()

# Windows 7 and later: the Known Folders and GetDateFormatEx are there.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 WIN32_LEAN_AND_MEAN NOMINMAX
  # SDL's header would rename main for its own start-up, which nothing here needs.
  SDL_MAIN_HANDLED)
# GCC cannot realign the stack on Win64 for 32- and 64-byte vectors that it spills there, and
# an aligned move of one faults; the assembler makes every such move an unaligned one, which
# costs nothing on the processors that have these vectors.
add_compile_options(-Wa,-muse-unaligned-vector-move)
# The C++ runtime and the compiler's support go into each program, so that a game folder needs
# no DLL of the compiler's but the threads' (which FFmpeg's DLLs need themselves).
add_link_options(-static-libgcc -static-libstdc++)
