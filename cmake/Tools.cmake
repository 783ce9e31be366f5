# Command-line tools for developers and content authors.
function(korvelna_tool name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/${name}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE korvelna_game)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVELNA_BIN_DIR})
endfunction()

foreach(tool dzpack korvelna-replay)
  if(EXISTS ${CMAKE_SOURCE_DIR}/tools/${tool})
    korvelna_tool(${tool})
  endif()
endforeach()

if(EXISTS ${CMAKE_SOURCE_DIR}/tools/mkdemo/CMakeLists.txt)
  add_subdirectory(tools/mkdemo)
endif()
