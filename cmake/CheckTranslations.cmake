# Every po/LANG.po translates every message of the template: msgcmp finds none missing, and
# msgfmt's statistics count no fuzzy and no untranslated message.
# Set by the caller: MSGCMP, MSGFMT, TEMPLATE, PO_FILES.
if(NOT PO_FILES)
  message(FATAL_ERROR "no po/LANG.po to check")
endif()
set(failed "")
foreach(po ${PO_FILES})
  get_filename_component(language ${po} NAME_WE)
  execute_process(COMMAND ${MSGCMP} ${po} ${TEMPLATE} RESULT_VARIABLE status ERROR_VARIABLE missing)
  if(NOT status EQUAL 0)
    string(APPEND failed "${language}: messages of the template it does not translate:\n${missing}\n")
  endif()
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${po}
                  RESULT_VARIABLE status ERROR_VARIABLE statistics)
  if(NOT status EQUAL 0 OR statistics MATCHES "fuzzy|untranslated")
    string(APPEND failed "${language}: ${statistics}\n")
  endif()
  message(STATUS "${language}: ${statistics}")
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
