#include "platform/font_library.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cctype>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/errors.h"

namespace platform {
namespace {

// What the game's faces become where the system lacks them. The packages that provide
// the fallbacks are installed with the project, so the answer does not depend on what
// else happens to be on the machine.
constexpr const char* kDisplayFaceFallback = "Old Standard TT";
constexpr const char* kSansFallback = "DejaVu Sans";

struct FaceFile {
  std::string path;
  int index = 0;
  bool synthetic_bold = false;  // the face has no bold file: embolden the regular one
  bool operator<(const FaceFile& o) const {
    return std::tie(path, index, synthetic_bold) < std::tie(o.path, o.index, o.synthetic_bold);
  }
};

// Family names compare as fontconfig compares them: letter case and blanks aside.
bool SameName(const std::string& a, const std::string& b) {
  auto squeeze = [](const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
      if (c != ' ') out.push_back(static_cast<char>(std::tolower(c)));
    }
    return out;
  };
  return squeeze(a) == squeeze(b);
}

FcConfig* Fontconfig() {
  static FcConfig* config = [] {
    FcConfig* c = FcInitLoadConfigAndFonts();
    if (!c) throw Exception("Cannot load the font configuration (fontconfig)");
    return c;
  }();
  return config;
}

void EnsureFontRenderer() {
  static const bool ready = [] {
    if (TTF_Init() != 0) throw Exception(std::string("Cannot start the font renderer: ") + TTF_GetError());
    return true;
  }();
  (void)ready;
}

bool HasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
    if (SameName(reinterpret_cast<const char*>(name), family)) return true;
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
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;

  std::optional<FaceFile> found;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      (!exact_family || HasFamily(match, family))) {
    FaceFile face;
    face.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &face.index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    face.synthetic_bold = bold && weight < FC_WEIGHT_DEMIBOLD;
    found = face;
  }
  FcPatternDestroy(match);
  return found;
}

FaceFile FindFaceFile(const std::string& face, bool bold) {
  std::vector<std::string> candidates{face};
  candidates.push_back(SameName(face, kGameDisplayFace) ? kDisplayFaceFallback : kSansFallback);
  candidates.push_back(kSansFallback);
  for (const std::string& family : candidates) {
    if (auto found = MatchFamily(family, bold, true)) return *found;
  }
  // Not even the pinned fallbacks are installed: take whatever fontconfig offers.
  if (auto found = MatchFamily(face, bold, false)) return *found;
  throw Exception("No font file serves the face \"" + face + "\" (fontconfig found no fonts)");
}

const FaceFile& ResolveFace(const std::string& face, bool bold) {
  static std::map<std::pair<std::string, bool>, FaceFile> resolved;
  auto key = std::make_pair(face, bold);
  auto it = resolved.find(key);
  if (it == resolved.end()) it = resolved.emplace(key, FindFaceFile(face, bold)).first;
  return it->second;
}

// Fonts live until the program ends: pictures draw text at any time, and closing them
// at exit would race TTF_Quit for nothing.
TTF_Font* OpenAtSize(const FaceFile& face, int pixel_size, const std::string& requested_face) {
  EnsureFontRenderer();
  static std::map<std::pair<FaceFile, int>, TTF_Font*> open;
  auto key = std::make_pair(face, pixel_size);
  auto it = open.find(key);
  if (it != open.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixel_size, face.index);
  if (!font) {
    throw Exception("Cannot open the font \"" + requested_face + "\" from \"" + face.path +
                    "\": " + TTF_GetError());
  }
  if (face.synthetic_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  open.emplace(key, font);
  return font;
}

// Windows rounds points * 96 / 72 to the nearest pixel (MulDiv).
int PixelSizeForPoints(int points) { return points <= 0 ? 1 : (points * 96 + 36) / 72; }

int PixelSizeForCellHeight(const FaceFile& face, int cell_height, const std::string& requested_face) {
  if (cell_height <= 1) return 1;
  static std::map<std::pair<FaceFile, int>, int> sizes;
  auto key = std::make_pair(face, cell_height);
  auto it = sizes.find(key);
  if (it != sizes.end()) return it->second;

  EnsureFontRenderer();
  TTF_Font* probe = TTF_OpenFontIndex(face.path.c_str(), cell_height, face.index);
  if (!probe) {
    throw Exception("Cannot open the font \"" + requested_face + "\" from \"" + face.path +
                    "\": " + TTF_GetError());
  }
  // Line heights grow with the size but not strictly, so walk down from a size that
  // surely overshoots rather than bisecting.
  int size = 2 * cell_height + 2;
  for (; size > 1; --size) {
    if (TTF_SetFontSize(probe, size) == 0 && TTF_FontHeight(probe) <= cell_height) break;
  }
  TTF_CloseFont(probe);
  sizes.emplace(key, size);
  return size;
}

}  // namespace

std::string ResolveFontFile(const std::string& face, bool bold) { return ResolveFace(face, bold).path; }

int FontPixelSize(const Font& request) {
  if (request.cell_height > 0) {
    return PixelSizeForCellHeight(ResolveFace(request.face, request.bold), request.cell_height,
                                  request.face);
  }
  return PixelSizeForPoints(request.points);
}

int FontLineHeight(const std::string& file, int pixel_size) {
  return TTF_FontHeight(OpenAtSize(FaceFile{file, 0, false}, pixel_size, file));
}

TTF_Font* OpenFont(const Font& request) {
  const FaceFile& face = ResolveFace(request.face, request.bold);
  return OpenAtSize(face, FontPixelSize(request), request.face);
}

}  // namespace platform
