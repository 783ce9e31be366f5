# Run by `cmake --install` (and by CPack): the files that name installed paths, written once
# the prefix is known, since an install may be given another prefix than the build was.
# Set by the caller: KORVELNA_SOURCE_DIR, KORVELNA_STAGING, KORVELNA_APP_ID, KORVELNA_GAMEDIR,
# KORVELNA_DEMODIR, KORVELNA_DATAROOTDIR, KORVELNA_MANDIR, KORVELNA_MAN_LANGUAGES, PROJECT_VERSION,
# KORVELNA_RELEASE_DATE, GZIP.

# The desktop entry's Exec line: the game's full path, quoted where the desktop entry
# rules want it.
set(exec "${CMAKE_INSTALL_PREFIX}/${KORVELNA_GAMEDIR}/korvelna")
if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
set(KORVELNA_EXEC "${exec}")
set(entry ${KORVELNA_STAGING}/${KORVELNA_APP_ID}.desktop)
configure_file(${KORVELNA_SOURCE_DIR}/packaging/${KORVELNA_APP_ID}.desktop.in ${entry} @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${KORVELNA_DATAROOTDIR}/applications" TYPE FILE FILES ${entry})

# The game's manual page, in each language, names where its demo game lies.
set(KORVELNA_DEMO_PATH "${CMAKE_INSTALL_PREFIX}/${KORVELNA_DEMODIR}")
foreach(language "" ${KORVELNA_MAN_LANGUAGES})
  set(folder "")
  if(language)
    set(folder "${language}/")
  endif()
  set(page ${KORVELNA_STAGING}/${folder}korvelna.6)
  configure_file(${KORVELNA_SOURCE_DIR}/packaging/man/${folder}korvelna.6 ${page} @ONLY)
  execute_process(COMMAND ${GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${KORVELNA_MANDIR}/${folder}man6" TYPE FILE FILES ${page}.gz)
endforeach()
