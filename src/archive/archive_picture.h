#pragma once
#include <string>

#include "archive/archive_reader.h"
#include "platform/picture.h"

namespace archive {

// Loads the named entry into picture with the outcome of picture.LoadFromStream(*archive.Extract(
// name)): the same picture, the same errors, the data file left at the same position. The
// picture is decoded straight from the data file as it is read, without a copy of the whole
// entry in memory first.
void LoadPicture(TDZFile& archive, const std::string& name, platform::Picture& picture);

}  // namespace archive
