# The game itself: archive reader, start-up, game screen (and later menu, sound, films).
file(GLOB KORVELNA_GAME_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/archive/*.cpp
  ${CMAKE_SOURCE_DIR}/src/state/*.cpp
  ${CMAKE_SOURCE_DIR}/src/app/*.cpp
  ${CMAKE_SOURCE_DIR}/src/game/*.cpp
  ${CMAKE_SOURCE_DIR}/src/menu/*.cpp
  ${CMAKE_SOURCE_DIR}/src/sound/*.cpp
  ${CMAKE_SOURCE_DIR}/src/film/*.cpp)
add_library(korvelna_game STATIC ${KORVELNA_GAME_SOURCES})
target_link_libraries(korvelna_game PUBLIC korvelna_platform PRIVATE nlohmann_json::nlohmann_json)

add_executable(korvelna ${CMAKE_SOURCE_DIR}/src/main.cpp)
target_link_libraries(korvelna PRIVATE korvelna_game)
set_target_properties(korvelna PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KORVELNA_GAME_DIR})
