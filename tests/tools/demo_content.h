// The demo content set as the game sees it: mkdemo writes a folder once per build of mkdemo,
// and the tests open it with the engine's own archive reader, bitmap decoder, level line
// parser and cursor loader, and FFmpeg for the sound and films.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "archive/archive_reader.h"
#include "game/game_screen.h"
#include "platform/graphics/picture.h"

namespace demo {

namespace fs = std::filesystem;

extern const fs::path kMkdemo;

std::string Quote(const fs::path& p);
// Runs mkdemo with the arguments; returns its exit code and what it printed.
int RunMkdemo(const std::string& arguments, std::string* output = nullptr);
// One generated folder for all the tests of a build, shared by the test processes that
// ctest runs side by side: the first makes it, the others wait on the lock and reuse it.
const fs::path& Content();

archive::TDZFile OpenArchive(const std::string& dbi);
bool Holds(archive::TDZFile& archive, const std::string& name);
platform::Picture LoadPicture(archive::TDZFile& archive, const std::string& name);
std::vector<std::string> Lines(archive::TDZFile& archive, const std::string& name);
std::string Cp1251(const char* utf8);

struct LevelObject {
  game::TObgektTupe object;
  int index;
};
// The objects of a level's description, parsed as the game parses them.
std::vector<LevelObject> ReadLevel(archive::TDZFile& data, int level);

}  // namespace demo
