# Command-line tools for developers and content authors.
function(korvelna_tool name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE korvelna_app)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVELNA_BIN_DIR})
  # The Windows packages are a player's: the tools stay in the build (build-windows/engine/bin).
  if(NOT WIN32)
    install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()

foreach(tool dzpack korvelna-replay)
  if(EXISTS ${CMAKE_SOURCE_DIR}/tools/${tool})
    korvelna_tool(${tool})
  endif()
endforeach()

# The demo generator brings cairo and pango, which a build only to play leaves out, and which
# the Windows port's libraries do not have: its build takes the demo made by a native build
# (KORVELNA_PREBUILT_DEMO, KORVELNA_PREBUILT_ICONS).
if(WIN32)
  message(STATUS "No mkdemo: cairo and pango are not among the Windows libraries")
elseif(NOT KORVELNA_PLAY_ONLY AND EXISTS ${CMAKE_SOURCE_DIR}/tools/mkdemo/CMakeLists.txt)
  add_subdirectory(tools/mkdemo)
endif()

if(EXISTS ${CMAKE_SOURCE_DIR}/tools/dzcheck/CMakeLists.txt)
  add_subdirectory(tools/dzcheck)
endif()
