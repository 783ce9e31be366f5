# What a Windows player downloads, made by `make windows` from a Windows build:
#
#   korvelna-VERSION-windows-x86_64.zip        the game folder, to unzip anywhere and play
#   korvelna-VERSION-windows-x86_64-setup.exe  the same folder as an installer (NSIS), per user or
#                                              for all users, with a Start-menu entry and an
#                                              uninstaller in Windows' list of programs
#
# The game folder: korvelna.exe beside the demo game it plays, the DLLs it loads and no others
# (found from its imports), the fonts it pins, README.txt and the licence. `cmake --install`
# stages it; the targets windows_zip and windows_installer pack it.
set(KORVELNA_PACKAGE_NAME korvelna-${PROJECT_VERSION}-windows-x86_64)
set(KORVELNA_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package CACHE PATH "Where the zip and the installer are written")
set(KORVELNA_STAGE ${CMAKE_BINARY_DIR}/stage/${KORVELNA_PACKAGE_NAME})

install(TARGETS korvelna RUNTIME DESTINATION .)
if(KORVELNA_HAVE_DEMO)
  # The demo game with its fonts, less the build's stamps and any save made there.
  install(DIRECTORY ${KORVELNA_GAME_DIR}/ DESTINATION .
          REGEX "/korvelna\\.exe$" EXCLUDE
          REGEX "/\\.[a-z-]+$" EXCLUDE
          REGEX "/slot[0-9]+(\\.new)?$" EXCLUDE)
else()
  install(CODE "message(FATAL_ERROR \"No demo game to package (see KORVELNA_PREBUILT_DEMO)\")")
endif()

configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in ${CMAKE_BINARY_DIR}/packaging/README.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/COPYING ${CMAKE_BINARY_DIR}/packaging/COPYING.txt COPYONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt ${CMAKE_BINARY_DIR}/packaging/COPYING.txt DESTINATION .)

# The DLLs korvelna.exe loads, and those they load in turn, from the libraries' prefix and the
# compiler's runtime (cmake/WindowsDlls.cmake); Windows' own DLLs stay behind.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE KORVELNA_WINPTHREAD OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(KORVELNA_WINPTHREAD_DIR "${KORVELNA_WINPTHREAD}" DIRECTORY)
find_program(KORVELNA_OBJDUMP ${KORVELNA_MINGW_TRIPLE}-objdump REQUIRED)
install(CODE "
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -DPROGRAM=$<TARGET_FILE:korvelna> -DOBJDUMP=${KORVELNA_OBJDUMP}
    \"-DDIRECTORIES=${KORVELNA_DEPS_PREFIX}/bin;${KORVELNA_WINPTHREAD_DIR}\"
    \"-DDESTINATION=\${CMAKE_INSTALL_PREFIX}\"
    -P ${CMAKE_SOURCE_DIR}/cmake/WindowsDlls.cmake
    COMMAND_ERROR_IS_FATAL ANY)
")

# The staged folder, stripped, then packed. Both packages are remade whole each time.
add_custom_target(windows_stage
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/stage
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${KORVELNA_STAGE} --strip
  COMMENT "Staging the Windows game folder in ${KORVELNA_STAGE}"
  VERBATIM)
# The translations are defined after this file, which add_dependencies allows.
add_dependencies(windows_stage korvelna translations)
foreach(target demo_content shipped_fonts)
  if(TARGET ${target})
    add_dependencies(windows_stage ${target})
  endif()
endforeach()

add_custom_target(windows_zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVELNA_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${KORVELNA_PACKAGE_DIR}/${KORVELNA_PACKAGE_NAME}.zip
  COMMAND ${CMAKE_COMMAND} -E tar cf ${KORVELNA_PACKAGE_DIR}/${KORVELNA_PACKAGE_NAME}.zip --format=zip
          ${KORVELNA_PACKAGE_NAME}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/stage
  COMMENT "Packing ${KORVELNA_PACKAGE_DIR}/${KORVELNA_PACKAGE_NAME}.zip"
  VERBATIM)
add_dependencies(windows_zip windows_stage)

# The installer, with Debian's makensis; the list of what it installs is the staged folder's,
# so that the uninstaller removes exactly that (and never the player's saves).
find_program(KORVELNA_MAKENSIS makensis)
if(KORVELNA_MAKENSIS)
  add_custom_target(windows_installer
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVELNA_PACKAGE_DIR}
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${KORVELNA_STAGE} -DLIST=${CMAKE_BINARY_DIR}/packaging/installed-files.nsh
            -P ${CMAKE_SOURCE_DIR}/cmake/WindowsInstallerFiles.cmake
    COMMAND ${KORVELNA_MAKENSIS} -V2 -INPUTCHARSET UTF8
            -DVERSION=${PROJECT_VERSION}
            -DSTAGE=${KORVELNA_STAGE}
            -DFILES=${CMAKE_BINARY_DIR}/packaging/installed-files.nsh
            -DICON=${KORVELNA_WINDOWS_ICON}
            -DOUTFILE=${KORVELNA_PACKAGE_DIR}/${KORVELNA_PACKAGE_NAME}-setup.exe
            ${CMAKE_SOURCE_DIR}/packaging/windows/installer.nsi
    COMMENT "Making ${KORVELNA_PACKAGE_DIR}/${KORVELNA_PACKAGE_NAME}-setup.exe"
    VERBATIM)
  add_dependencies(windows_installer windows_stage)
else()
  add_custom_target(windows_installer
    COMMAND ${CMAKE_COMMAND} -E echo "makensis is missing: install Debian's nsis (scripts/ports/windows-deps.sh does)"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
add_custom_target(windows_packages DEPENDS windows_zip windows_installer)

# What `make run` and `make install` build elsewhere, for the same names here.
add_custom_target(playable DEPENDS korvelna)
add_custom_target(installable DEPENDS korvelna)
add_dependencies(playable translations)
add_dependencies(installable translations)
foreach(target demo_content shipped_fonts)
  if(TARGET ${target})
    add_dependencies(playable ${target})
    add_dependencies(installable ${target})
  endif()
endforeach()
foreach(tool dzpack dzcheck korvelna-replay)
  if(TARGET ${tool})
    add_dependencies(installable ${tool})
  endif()
endforeach()
