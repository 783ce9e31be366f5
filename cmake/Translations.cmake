# The translations of the engine's own messages, gettext's way: po/korvelna.pot, the template,
# is extracted from the code by xgettext; po/LANG.po holds one language; each is checked and
# compiled by msgfmt into the build tree's share/locale/LANG/LC_MESSAGES/korvelna.mo, where the
# game in build/game/ and the tools in build/bin/ find it, and installed under the prefix's
# share/locale. A new language is a new po/LANG.po, nothing else.
#
# `cmake --build build --target pot` extracts the template again and merges it into every
# po/LANG.po (new messages come in untranslated, changed ones marked fuzzy); the tests
# Translations.TemplateIsUpToDate and Translations.EveryLanguageIsComplete fail until that is
# done and every message translated.
find_program(MSGFMT msgfmt REQUIRED)
find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)
find_program(MSGCMP msgcmp REQUIRED)

set(KORVELNA_TEMPLATE ${CMAKE_SOURCE_DIR}/po/korvelna.pot)
file(GLOB KORVELNA_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
list(SORT KORVELNA_PO_FILES)

# Every source of the engine and its tools, in one order, for xgettext.
file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
     ${CMAKE_SOURCE_DIR}/tools/*.cpp ${CMAKE_SOURCE_DIR}/tools/*.h)
list(SORT sources)
list(JOIN sources "\n" sources_text)
set(KORVELNA_MESSAGE_SOURCES ${CMAKE_BINARY_DIR}/po/message-sources.txt)
file(WRITE ${KORVELNA_MESSAGE_SOURCES}.new "${sources_text}\n")
file(COPY_FILE ${KORVELNA_MESSAGE_SOURCES}.new ${KORVELNA_MESSAGE_SOURCES} ONLY_IF_DIFFERENT)

set(KORVELNA_TEMPLATE_ARGS
  -DXGETTEXT=${XGETTEXT} -DMSGMERGE=${MSGMERGE} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
  -DSOURCES=${KORVELNA_MESSAGE_SOURCES} -DTEMPLATE=${KORVELNA_TEMPLATE}
  -DSCRATCH=${CMAKE_BINARY_DIR}/po/korvelna.pot "-DPO_FILES=${KORVELNA_PO_FILES}"
  "-DBUGS_ADDRESS=${KORVELNA_MAINTAINER}")
add_custom_target(pot
  COMMAND ${CMAKE_COMMAND} ${KORVELNA_TEMPLATE_ARGS} -DMODE=update -P ${CMAKE_SOURCE_DIR}/cmake/MessageTemplate.cmake
  COMMENT "Extracting po/korvelna.pot and merging it into every po/LANG.po"
  VERBATIM)

set(catalogs)
foreach(po ${KORVELNA_PO_FILES})
  get_filename_component(language ${po} NAME_WE)
  set(mo ${KORVELNA_BUILD_LOCALE}/${language}/LC_MESSAGES/korvelna.mo)
  # --check: the header, and every translation's placeholders against its message's.
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVELNA_BUILD_LOCALE}/${language}/LC_MESSAGES
    COMMAND ${MSGFMT} --check --statistics -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${language} translation"
    VERBATIM)
  list(APPEND catalogs ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
add_custom_target(translations ALL DEPENDS ${catalogs})
