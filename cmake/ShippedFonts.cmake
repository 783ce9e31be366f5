# The faces the game pins, shipped as files where the system has no fontconfig to find them
# (cmake/Layers.cmake, the "shipped" font form): the files of Debian's fonts-oldstandard and
# fonts-dejavu-core that Linux's fontconfig answers with, copied into a folder "fonts" beside
# each program that draws text (the game, the tools, the tests), with their licences. For
# Windows; the browser's site carries the same files its own way (cmake/Web.cmake).
if(NOT WIN32)
  return()
endif()

set(KORVELNA_SHIPPED_FONTS)
foreach(font fonts-oldstandard/OldStandard-Regular.ttf fonts-oldstandard/OldStandard-Bold.ttf
             dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf)
  get_filename_component(name ${font} NAME_WE)
  find_file(KORVELNA_FONT_${name} ${font} PATHS /usr/share/fonts/truetype NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT KORVELNA_FONT_${name})
    message(FATAL_ERROR "/usr/share/fonts/truetype/${font} is missing: install fonts-oldstandard and "
                        "fonts-dejavu-core (scripts/install-deps.sh)")
  endif()
  list(APPEND KORVELNA_SHIPPED_FONTS ${KORVELNA_FONT_${name}})
endforeach()
set(KORVELNA_SHIPPED_FONT_LICENCES /usr/share/doc/fonts-oldstandard/copyright /usr/share/doc/fonts-dejavu-core/copyright)

set(copies)
foreach(folder ${KORVELNA_GAME_DIR} ${KORVELNA_BIN_DIR} ${CMAKE_BINARY_DIR}/tests ${CMAKE_BINARY_DIR}/fuzz)
  set(stamp ${folder}/fonts/.fonts-stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${KORVELNA_SHIPPED_FONTS} ${folder}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-oldstandard/copyright ${folder}/fonts/OldStandard.copyright
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright ${folder}/fonts/DejaVu.copyright
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${KORVELNA_SHIPPED_FONTS}
    COMMENT "Copying the shipped fonts into ${folder}/fonts"
    VERBATIM)
  list(APPEND copies ${stamp})
endforeach()
add_custom_target(shipped_fonts ALL DEPENDS ${copies})
