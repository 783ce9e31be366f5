// Font faces through fontconfig, as the Linux desktop finds them.
#include <fontconfig/fontconfig.h>

#include <cctype>

#include "platform/graphics/font_faces.h"
#include "platform/system/errors.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

FcConfig* Fontconfig() {
  // Loaded on the first call and kept for the process, so callers must not destroy it. If loading
  // throws, the static stays unset and the next call tries again.
  static FcConfig* config = [] {
    FcConfig* c = FcInitLoadConfigAndFonts();
    if (!c) throw Exception(Tr("Cannot load the font configuration (fontconfig)"));
    return c;
  }();
  return config;
}

bool HasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  // A font can carry several family names, so each is compared until fontconfig reports no further
  // one.
  for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
    if (SameFamilyName(reinterpret_cast<const char*>(name), family)) return true;
  }
  return false;
}

// fontconfig always answers with some font; `exact_family` keeps only an answer that
// really is the family asked for, which is how "the system has this face" is decided.
std::optional<FaceFile> MatchFamily(const std::string& family, bool bold, bool exact_family) {
  FcConfig* config = Fontconfig();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Both substitutions must come before FcFontMatch: the configuration's rules first, then
  // defaults for whatever is still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;

  std::optional<FaceFile> found;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && (!exact_family || HasFamily(match, family))) {
    FaceFile face;
    // The path is copied because `file` points into `match`, which is destroyed below.
    face.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    // Stays regular if the match names no weight, so a bold request is then emboldened.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    // A demibold file already counts as bold; a medium one answering a bold request is emboldened.
    face.synthetic_bold = bold && weight < FC_WEIGHT_DEMIBOLD;
    found = face;
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace

std::optional<FaceFile> FindFamily(const std::string& family, bool bold) { return MatchFamily(family, bold, true); }

// Without the family check, this comes back empty only when fontconfig gives no match or one
// without a file.
std::optional<FaceFile> AnyFace(const std::string& family, bool bold) { return MatchFamily(family, bold, false); }

std::string WhereFacesAreLookedFor() { return Tr("fontconfig found no fonts"); }

}  // namespace platform
