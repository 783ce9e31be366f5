#pragma once
#include <string>

#include "archive/archive_reader.h"
#include "platform/graphics/picture.h"

namespace archive {

// Loads the named entry into picture with the outcome of picture.LoadFromStream(*archive.Extract(
// name)): the same picture, the same errors, the data file left at the same position. The
// entry comes in one read into a buffer the data file keeps between pictures, and the picture
// is decoded from there, without a new stream for each picture.
// Returns whether the archive holds the name at all (a missing entry loads an empty picture).
bool LoadPicture(TDZFile& archive, const std::string& name, platform::Picture& picture);

}  // namespace archive
