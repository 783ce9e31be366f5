// Font faces shipped with the game as files, in the folder "fonts" beside the executable, where
// the system has no fontconfig to find them (Windows, the browser), and the faces the system has
// installed where it names them (the original's own display face, on a Windows machine its
// installer put it on). Each file's family and weight are read from the file.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/graphics/font_faces.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/os/os_files.h"
#include "platform/system/os/os_fonts.h"
#include "platform/system/read_only_file.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

struct ShippedFace {
  std::string family;
  bool bold = false;
  std::string path;
};

std::string FontFolder() { return ResolvePath(ExecutableDirectory()) + os::kSeparator + "fonts"; }

bool IsFontFileName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.size() > 4 && (name.ends_with(".ttf") || name.ends_with(".otf"));
}

// The family and weight a font file says it has; nothing where it is not a font FreeType reads.
std::optional<ShippedFace> ReadFace(const std::string& path) {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  if (!library) return std::nullopt;
  const ReadOnlyFile file(path);
  const std::optional<os::FileStatus> status = file.IsOpen() ? file.Status() : std::nullopt;
  if (!status || status->kind != os::FileKind::Regular) return std::nullopt;
  std::vector<FT_Byte> bytes(static_cast<std::size_t>(status->size));
  if (file.ReadAt(0, bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0) return std::nullopt;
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
    std::vector<std::string> names = os::EntriesOf(folder).value_or(std::vector<std::string>{});
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      if (!IsFontFileName(name)) continue;
      if (auto face = ReadFace(folder + os::kSeparator + name)) found.push_back(*face);
    }
    return found;
  }();
  return faces;
}

std::optional<FaceFile> Shipped(const std::string& family, bool bold) {
  const ShippedFace* regular = nullptr;
  for (const ShippedFace& face : ShippedFaces()) {
    if (!SameFamilyName(face.family, family)) continue;
    if (face.bold == bold) return FaceFile{face.path, 0, false};
    if (!face.bold && !regular) regular = &face;
  }
  if (regular) return FaceFile{regular->path, 0, bold};
  return std::nullopt;
}

// The file of a face the system has installed, where the file says it is that family.
std::optional<ShippedFace> InstalledFile(const std::string& family, bool bold) {
  const std::optional<std::string> path = os::InstalledFontFile(family, bold);
  if (!path) return std::nullopt;
  std::optional<ShippedFace> face = ReadFace(*path);
  if (!face || !SameFamilyName(face->family, family)) return std::nullopt;
  return face;
}

std::optional<FaceFile> Installed(const std::string& family, bool bold) {
  if (bold) {
    if (auto face = InstalledFile(family, true)) return FaceFile{face->path, 0, !face->bold};
  }
  if (auto face = InstalledFile(family, false)) return FaceFile{face->path, 0, bold && !face->bold};
  return std::nullopt;
}

}  // namespace

std::optional<FaceFile> FindFamily(const std::string& family, bool bold) {
  if (auto face = Installed(family, bold)) return face;
  return Shipped(family, bold);
}

std::optional<FaceFile> AnyFace(const std::string& family, bool bold) {
  (void)family;
  for (const ShippedFace& face : ShippedFaces())
    if (!face.bold) return FaceFile{face.path, 0, bold};
  if (!ShippedFaces().empty()) return FaceFile{ShippedFaces().front().path, 0, false};
  return std::nullopt;
}

// TRANSLATORS: where no font face was found, after the face's name; %s is a folder.
std::string WhereFacesAreLookedFor() { return Formatted(Tr("no font files in \"%s\""), FontFolder()); }

}  // namespace platform
