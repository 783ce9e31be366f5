#pragma once
#include <filesystem>

namespace mkdemo {

// A PNG of every thing of the kit, each in a cell with its name, as a level draws it at its
// usual size: for looking the kit over.
void WriteThingSheet(const std::filesystem::path& png);

}  // namespace mkdemo
