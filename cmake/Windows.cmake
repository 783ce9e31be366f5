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
# SDL's pkg-config file makes every program that links it a windowed one started through SDL's
# own main: the game is made one by its target alone (below), the tools and tests stay console
# programs, and main is every program's own.
foreach(library SDL2)
  get_target_property(options PkgConfig::${library} INTERFACE_LINK_OPTIONS)
  if(options)
    list(REMOVE_ITEM options -mwindows)
    set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_LINK_OPTIONS "${options}")
  endif()
  get_target_property(libraries PkgConfig::${library} INTERFACE_LINK_LIBRARIES)
  if(libraries)
    list(FILTER libraries EXCLUDE REGEX "SDL2main|mingw32|^-mwindows$")
    set_target_properties(PkgConfig::${library} PROPERTIES INTERFACE_LINK_LIBRARIES "${libraries}")
  endif()
endforeach()
# The C++ runtime and the compiler's support go into each program, so that a game folder needs
# no DLL of the compiler's but the threads' (which FFmpeg's DLLs need themselves).
add_link_options(-static-libgcc -static-libstdc++)

# The programs' resources: a version, the manifest, and the game's icon, drawn by a native
# build's `mkdemo --windows-icon` (make windows does it).
enable_language(RC)
set(KORVELNA_WINDOWS_ICON "" CACHE FILEPATH "The game's icon as a Windows icon file, made by 'mkdemo --windows-icon'")
set(KORVELNA_WINDOWS_MANIFEST ${CMAKE_SOURCE_DIR}/packaging/windows/korvelna.manifest)

function(korvelna_windows_resources target description)
  set(KORVELNA_RC_NAME ${target})
  set(KORVELNA_RC_DESCRIPTION "${description}")
  set(KORVELNA_RC_ICON "")
  if(target STREQUAL "korvelna" AND KORVELNA_WINDOWS_ICON)
    set(KORVELNA_RC_ICON "1 ICON \"${KORVELNA_WINDOWS_ICON}\"")
  endif()
  set(rc ${CMAKE_BINARY_DIR}/generated/${target}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${KORVELNA_WINDOWS_MANIFEST} ${KORVELNA_WINDOWS_ICON})
endfunction()

function(korvelna_windows_programs)
  if(NOT KORVELNA_WINDOWS_ICON)
    message(STATUS "No Windows icon: KORVELNA_WINDOWS_ICON names no file (make windows draws one)")
  endif()
  # The game is a windowed program: started from Explorer it opens no console.
  set_target_properties(korvelna PROPERTIES WIN32_EXECUTABLE TRUE)
  korvelna_windows_resources(korvelna "Korvelna, a hidden-object game")
  foreach(tool dzpack dzcheck korvelna-replay)
    if(TARGET ${tool})
      korvelna_windows_resources(${tool} "Korvelna's ${tool}")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL korvelna_windows_programs)
