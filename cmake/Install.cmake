# `make install PREFIX=... DESTDIR=...` (cmake --install): the game, the tools, the demo game,
# the desktop entry, the icons, the AppStream metadata, the manual pages and the licence, in
# the layout of cmake/InstallLayout.cmake. Everything but the full licence text belongs to
# the component "game", which the Debian package takes (its copyright file names the licence
# that Debian ships among its common licences).
set(KORVELNA_APP_ID org.korvelna.Korvelna)
set(KORVELNA_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvelna)

install(TARGETS korvelna RUNTIME DESTINATION ${KORVELNA_INSTALL_GAMEDIR})
if(TARGET mkdemo)
  install(TARGETS mkdemo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The demo game: build/game/ less the executable, the build's stamp and any save made there.
if(KORVELNA_HAVE_DEMO)
  install(DIRECTORY ${KORVELNA_GAME_DIR}/ DESTINATION ${KORVELNA_INSTALL_DEMODIR}
          REGEX "^${KORVELNA_GAME_DIR}/korvelna$" EXCLUDE
          REGEX "/\\.mkdemo-[a-z]+$" EXCLUDE
          REGEX "/slot[0-9]+(\\.new)?$" EXCLUDE)
else()
  install(CODE "message(STATUS \"No demo game to install (see KORVELNA_PREBUILT_DEMO)\")")
endif()
if(KORVELNA_HAVE_ICONS)
  install(DIRECTORY ${KORVELNA_BUILD_ICONS}/ DESTINATION ${KORVELNA_INSTALL_ICONDIR}
          REGEX "/\\.icons-stamp$" EXCLUDE)
endif()

# The manual pages in each language: packaging/man/ holds the English ones, packaging/man/LANG/
# the translations, installed where `man -L LANG` finds them.
set(KORVELNA_MAN_LANGUAGES)
file(GLOB entries RELATIVE ${CMAKE_SOURCE_DIR}/packaging/man ${CMAKE_SOURCE_DIR}/packaging/man/*)
foreach(entry ${entries})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/man/${entry})
    list(APPEND KORVELNA_MAN_LANGUAGES ${entry})
  endif()
endforeach()

# The desktop entry and the game's manual page name installed paths: written at install time.
find_program(GZIP gzip REQUIRED)
install(CODE "
  set(KORVELNA_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
  set(KORVELNA_STAGING \"${CMAKE_BINARY_DIR}/packaging/install-time\")
  set(KORVELNA_APP_ID ${KORVELNA_APP_ID})
  set(KORVELNA_GAMEDIR \"${KORVELNA_INSTALL_GAMEDIR}\")
  set(KORVELNA_DEMODIR \"${KORVELNA_INSTALL_DEMODIR}\")
  set(KORVELNA_DATAROOTDIR \"${CMAKE_INSTALL_DATAROOTDIR}\")
  set(KORVELNA_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
  set(KORVELNA_MAN_LANGUAGES \"${KORVELNA_MAN_LANGUAGES}\")
  set(PROJECT_VERSION ${PROJECT_VERSION})
  set(KORVELNA_RELEASE_DATE ${KORVELNA_RELEASE_DATE})
  set(GZIP \"${GZIP}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/InstallTimeFiles.cmake\")
" COMPONENT game)

configure_file(${CMAKE_SOURCE_DIR}/packaging/${KORVELNA_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${KORVELNA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KORVELNA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The tools' manual pages and the changelog, compressed as Debian wants them (gzip -n: no name
# or time inside, so the same sources give the same bytes).
set(KORVELNA_MAINTAINER "Korvelna developers <korvelna@users.noreply.invalid>" CACHE STRING
    "Who maintains the Debian package")
set(compressed)
function(korvelna_compressed source name)
  configure_file(${source} ${CMAKE_BINARY_DIR}/packaging/${name} @ONLY)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${GZIP} -9nkf ${CMAKE_BINARY_DIR}/packaging/${name}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${name}
    VERBATIM)
  set(compressed ${compressed} ${gz} PARENT_SCOPE)
endfunction()
foreach(tool dzpack dzcheck mkdemo korvelna-replay)
  if(TARGET ${tool})
    korvelna_compressed(${CMAKE_SOURCE_DIR}/packaging/man/${tool}.1 ${tool}.1)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/${tool}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    foreach(language ${KORVELNA_MAN_LANGUAGES})
      korvelna_compressed(${CMAKE_SOURCE_DIR}/packaging/man/${language}/${tool}.1 ${language}/${tool}.1)
      install(FILES ${CMAKE_BINARY_DIR}/packaging/${language}/${tool}.1.gz
              DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endforeach()
  endif()
endforeach()
korvelna_compressed(${CMAKE_SOURCE_DIR}/packaging/changelog.in changelog)
add_custom_target(packaging_files ALL DEPENDS ${compressed})

install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${KORVELNA_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/COPYING DESTINATION ${KORVELNA_DOCDIR} COMPONENT licence_text)

# What `make run` builds (the game, its translations, its demo and its icons) and what
# `make install` and `make package` build (that, the tools and the compressed pages), without
# the tests.
add_custom_target(playable DEPENDS korvelna)
add_dependencies(playable translations)
add_custom_target(installable DEPENDS packaging_files)
add_dependencies(installable playable)
foreach(target demo_content icons)
  if(TARGET ${target})
    add_dependencies(playable ${target})
  endif()
endforeach()
foreach(tool dzpack dzcheck korvelna-replay mkdemo)
  if(TARGET ${tool})
    add_dependencies(installable ${tool})
  endif()
endforeach()
