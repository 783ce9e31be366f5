# The browser's build (Debian's emscripten, cmake/toolchains/emscripten.cmake): the game as a
# WebAssembly program whose blocking waits and nested loops give the browser its loop back
# (ASYNCIFY), and the site around it in build-web/site (`make web`): the page, its service
# worker, the program, the shipped fonts and a game folder, each folder listed with its
# files' sizes and digests for the page's file layer (web/fetched-files.js).
if(NOT EMSCRIPTEN)
  return()
endif()

set(KORVELNA_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the browser's site is assembled")
set(KORVELNA_WEB_SOURCES ${CMAKE_SOURCE_DIR}/web)

target_link_options(korvelna PRIVATE
  # Binaryen's size optimisations over the whole program, after ASYNCIFY's instrumentation.
  -Os
  -sASYNCIFY
  # The deepest wait (a film's nested loop inside a level's end) keeps a long stack.
  -sASYNCIFY_STACK_SIZE=262144
  # Nothing of the libraries waits: their functions are left as they are, which keeps the
  # program small and its decoding fast.
  "-sASYNCIFY_REMOVE=['ff_*','av_*','avcodec_*','avformat_*','avio_*','sws_*','swr_*','FT_*','mpg123_*','vorbis_*','ogg_*','FLAC__*','lame_*','gsm_*','inflate*','deflate*']"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sMAXIMUM_MEMORY=2147483648
  # The film's decoder and presenter, and the loop's workers, start at once from a pool.
  -sPTHREAD_POOL_SIZE=4
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','ccall','UTF8ToString','addRunDependency','removeRunDependency']"
  "-sEXPORTED_FUNCTIONS=['_main','_korvelna_game_folder_problem']"
  -sENVIRONMENT=web,worker
  --pre-js ${KORVELNA_WEB_SOURCES}/fetched-files.js)
set_target_properties(korvelna PROPERTIES SUFFIX ".js" LINK_DEPENDS ${KORVELNA_WEB_SOURCES}/fetched-files.js)

if(NOT KORVELNA_PREBUILT_DEMO)
  message(FATAL_ERROR "The browser's site needs a demo game: -DKORVELNA_PREBUILT_DEMO=DIR (made by mkdemo)")
endif()

file(GLOB KORVELNA_WEB_PAGE CONFIGURE_DEPENDS ${KORVELNA_WEB_SOURCES}/*.html ${KORVELNA_WEB_SOURCES}/*.css
     ${KORVELNA_WEB_SOURCES}/korvelna-page.js ${KORVELNA_WEB_SOURCES}/service-worker.js)
set(KORVELNA_WEB_FONTS /usr/share/fonts/truetype/fonts-oldstandard/OldStandard-Regular.ttf
    /usr/share/fonts/truetype/fonts-oldstandard/OldStandard-Bold.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(site_stamp ${KORVELNA_SITE_DIR}/.site-stamp)
add_custom_command(
  OUTPUT ${site_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KORVELNA_SITE_DIR}/game ${KORVELNA_SITE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KORVELNA_SITE_DIR}/game ${KORVELNA_SITE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${KORVELNA_PREBUILT_DEMO} ${KORVELNA_SITE_DIR}/game
  COMMAND ${CMAKE_COMMAND} -E rm -f ${KORVELNA_SITE_DIR}/game/korvelna
  COMMAND ${CMAKE_COMMAND} -E copy ${KORVELNA_WEB_FONTS} ${KORVELNA_SITE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-oldstandard/copyright ${KORVELNA_SITE_DIR}/fonts/OldStandard.copyright
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-dejavu-core/copyright ${KORVELNA_SITE_DIR}/fonts/DejaVu.copyright
  COMMAND ${CMAKE_COMMAND} -E copy ${KORVELNA_WEB_PAGE} ${KORVELNA_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:korvelna>/korvelna.js $<TARGET_FILE_DIR:korvelna>/korvelna.wasm
          $<TARGET_FILE_DIR:korvelna>/korvelna.worker.js ${KORVELNA_SITE_DIR}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web/list-folder.py ${KORVELNA_SITE_DIR}/game
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web/list-folder.py ${KORVELNA_SITE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${site_stamp}
  DEPENDS korvelna ${KORVELNA_WEB_PAGE} ${CMAKE_SOURCE_DIR}/scripts/web/list-folder.py ${KORVELNA_PREBUILT_DEMO}/menu.dzi
  COMMENT "Assembling the browser's site in ${KORVELNA_SITE_DIR}"
  VERBATIM)
add_custom_target(site ALL DEPENDS ${site_stamp})
