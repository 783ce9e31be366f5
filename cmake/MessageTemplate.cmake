# The message template extracted from the sources (cmake/Translations.cmake), then, with
# MODE=update, written to po/korvelna.pot and merged into every po/LANG.po; with MODE=check,
# compared with po/korvelna.pot, failing where they differ. The date of the extraction is no
# difference.
# Set by the caller: XGETTEXT, MSGMERGE, SOURCE_DIR, SOURCES, TEMPLATE, SCRATCH, PO_FILES,
# BUGS_ADDRESS, MODE.
execute_process(
  COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword= --keyword=Tr --keyword=TrN:1,2
          --keyword=TrLater --keyword=TrNLater:1,2 --add-comments=TRANSLATORS: --add-location=file --sort-by-file
          --package-name=korvelna "--copyright-holder=Korvelna developers" "--msgid-bugs-address=${BUGS_ADDRESS}"
          --files-from=${SOURCES} --output=${SCRATCH}
  WORKING_DIRECTORY ${SOURCE_DIR}
  COMMAND_ERROR_IS_FATAL ANY)

function(without_date path out)
  file(READ ${path} text)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

without_date(${SCRATCH} extracted)
set(kept "")
if(EXISTS ${TEMPLATE})
  without_date(${TEMPLATE} kept)
endif()

if(MODE STREQUAL "update")
  if(NOT extracted STREQUAL kept)
    file(COPY_FILE ${SCRATCH} ${TEMPLATE})
  endif()
  foreach(po ${PO_FILES})
    execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --add-location=file
                            --sort-by-file ${po} ${TEMPLATE}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
elseif(NOT extracted STREQUAL kept)
  message(FATAL_ERROR "po/korvelna.pot is not what the sources hold: `cmake --build BUILD --target pot` "
                      "extracts it again (and merges it into every po/LANG.po)")
endif()
