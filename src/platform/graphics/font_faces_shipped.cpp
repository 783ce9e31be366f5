// Font faces shipped with the game as files, in the folder "fonts" beside the executable, where
// the system has no fontconfig to find them (the browser). Each file's family and weight are
// read from the file.
#include <dirent.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/graphics/font_faces.h"
#include "platform/system/fetched_files.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

struct ShippedFace {
  std::string family;
  bool bold = false;
  std::string path;
};

std::string FontFolder() { return ResolvePath(ExecutableDirectory()) + "/fonts"; }

bool IsFontFileName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.size() > 4 && (name.ends_with(".ttf") || name.ends_with(".otf"));
}

std::vector<std::string> FontFileNames(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (IsFontFileName(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The family and weight a font file says it has; nothing where it is not a font FreeType reads.
std::optional<ShippedFace> ReadFace(const std::string& path) {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  if (!library) return std::nullopt;
  FetchBeforeReading(path, 0, kToTheEnd);
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return std::nullopt;
  std::optional<ShippedFace> read;
  if (face->family_name) read = ShippedFace{face->family_name, (face->style_flags & FT_STYLE_FLAG_BOLD) != 0, path};
  FT_Done_Face(face);
  return read;
}

// The shipped faces, in the order of their file names, read once.
const std::vector<ShippedFace>& ShippedFaces() {
  static const std::vector<ShippedFace> faces = [] {
    std::vector<ShippedFace> found;
    const std::string folder = FontFolder();
    for (const std::string& name : FontFileNames(folder))
      if (auto face = ReadFace(folder + "/" + name)) found.push_back(*face);
    return found;
  }();
  return faces;
}

}  // namespace

std::optional<FaceFile> FindFamily(const std::string& family, bool bold) {
  const ShippedFace* regular = nullptr;
  for (const ShippedFace& face : ShippedFaces()) {
    if (!SameFamilyName(face.family, family)) continue;
    if (face.bold == bold) return FaceFile{face.path, 0, false};
    if (!face.bold && !regular) regular = &face;
  }
  if (regular) return FaceFile{regular->path, 0, bold};
  return std::nullopt;
}

std::optional<FaceFile> AnyFace(const std::string&, bool bold) {
  for (const ShippedFace& face : ShippedFaces())
    if (!face.bold) return FaceFile{face.path, 0, bold};
  if (!ShippedFaces().empty()) return FaceFile{ShippedFaces().front().path, 0, false};
  return std::nullopt;
}

std::string WhereFacesAreLookedFor() {
  // TRANSLATORS: the folder of the font files shipped with the game.
  return Formatted(Tr("no font files in \"%s\""), FontFolder());
}

}  // namespace platform
