#pragma once
#include <string>

#include "platform/graphics/picture.h"

namespace app {

// Keeps the picture as a PNG file in `cp1251_folder`, made where missing, under a name of the
// moment that no file there has yet (korvelna-2024-05-01-203015.png, then -2, -3, ...).
// Returns the file's native path. Raises EFOpenError.
std::string WriteScreenshot(const platform::Picture& picture, const std::string& cp1251_folder);

}  // namespace app
