// Where the files of font faces are found: through fontconfig where the system has it (Linux),
// among the faces shipped with the game as files elsewhere (Windows, the browser), so that the
// same faces serve the game everywhere. font_library.cpp chooses among them.
#pragma once
#include <optional>
#include <string>
#include <tuple>

namespace platform {

struct FaceFile {
  std::string path;  // native
  int index = 0;
  bool synthetic_bold = false;  // the face has no bold file: embolden the regular one
  bool operator<(const FaceFile& o) const {
    return std::tie(path, index, synthetic_bold) < std::tie(o.path, o.index, o.synthetic_bold);
  }
};

// Family names compare as fontconfig compares them: letter case and blanks aside.
bool SameFamilyName(const std::string& a, const std::string& b);

// The file of exactly this family, where the system or the game has it; with `bold`, its bold
// file, else its regular one emboldened.
std::optional<FaceFile> FindFamily(const std::string& family, bool bold);
// Whatever face there is, for a machine that lacks even the pinned fallbacks.
std::optional<FaceFile> AnyFace(const std::string& family, bool bold);
// Where faces are looked for, for the error that none was found.
std::string WhereFacesAreLookedFor();

}  // namespace platform
