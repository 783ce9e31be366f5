#include "platform/graphics/font_library.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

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
    if (!c) throw Exception(Tr("Cannot load the font configuration (fontconfig)"));
    return c;
  }();
  return config;
}

void EnsureFontRenderer() {
  static const bool ready = [] {
    if (TTF_Init() != 0) throw Exception(Formatted(Tr("Cannot start the font renderer: %s"), TTF_GetError()));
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
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && (!exact_family || HasFamily(match, family))) {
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
  throw Exception(Formatted(Tr("No font file serves the face \"%s\" (fontconfig found no fonts)"), face));
}

const FaceFile& ResolveFace(const std::string& face, bool bold) {
  static std::map<std::pair<std::string, bool>, FaceFile> resolved;
  auto key = std::make_pair(face, bold);
  auto it = resolved.find(key);
  if (it == resolved.end()) it = resolved.emplace(key, FindFaceFile(face, bold)).first;
  return it->second;
}

Exception CannotOpen(const FaceFile& face, const std::string& requested_face, const std::string& why) {
  // TRANSLATORS: the face asked for, the file that should serve it, and why it cannot.
  return Exception(Formatted(Tr("Cannot open the font \"%s\" from \"%s\": %s"), requested_face, face.path, why));
}

// Fonts live until the program ends: pictures draw text at any time, and closing them
// at exit would race TTF_Quit for nothing. The table itself is never destroyed, so the
// fonts stay reachable to the end.
TTF_Font* OpenAtSize(const FaceFile& face, int pixel_size, const std::string& requested_face) {
  EnsureFontRenderer();
  static auto& open = *new std::map<std::pair<FaceFile, int>, TTF_Font*>;
  auto key = std::make_pair(face, pixel_size);
  auto it = open.find(key);
  if (it != open.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixel_size, face.index);
  if (!font) throw CannotOpen(face, requested_face, TTF_GetError());
  if (face.synthetic_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  open.emplace(key, font);
  return font;
}

// Windows rounds points * 96 / 72 to the nearest pixel (MulDiv).
int PixelSizeForPoints(int points) { return points <= 0 ? 1 : (points * 96 + 36) / 72; }

// The figures the desktop builds a TrueType face's cell from, in font units.
struct WindowsMetrics {
  long units_per_em = 0;
  long win_ascent = 0;
  long win_descent = 0;
};

FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw Exception(Tr("Cannot start the font reader (FreeType)"));
    return l;
  }();
  return library;
}

// Nothing when the face has no OS/2 table (or one with no Windows metrics in it).
std::optional<WindowsMetrics> ReadWindowsMetrics(const FaceFile& face, const std::string& requested_face) {
  FT_Face ft = nullptr;
  if (const FT_Error error = FT_New_Face(FreeType(), face.path.c_str(), face.index, &ft); error != 0) {
    const char* text = FT_Error_String(error);  // null where FreeType was built without the texts
    throw CannotOpen(face, requested_face, text ? text : Formatted(Tr("FreeType error %d"), error));
  }
  std::optional<WindowsMetrics> metrics;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && ft->units_per_EM > 0 && os2->usWinAscent + os2->usWinDescent > 0) {
    metrics = WindowsMetrics{ft->units_per_EM, os2->usWinAscent, os2->usWinDescent};
  }
  FT_Done_Face(ft);
  return metrics;
}

const std::optional<WindowsMetrics>& WindowsMetricsOf(const FaceFile& face, const std::string& requested_face) {
  static std::map<FaceFile, std::optional<WindowsMetrics>> read;
  auto it = read.find(face);
  if (it == read.end()) it = read.emplace(face, ReadWindowsMetrics(face, requested_face)).first;
  return it->second;
}

// Font units to whole pixels at a size, rounded to the nearest as the desktop rounds them.
int ScaleToPixels(long units, long units_per_em, int pixel_size) {
  return static_cast<int>((2 * units * pixel_size + units_per_em) / (2 * units_per_em));
}

// The renderer's ascent and descent, for a face without the desktop's figures. One probe
// font per face is resized for each size asked, so a search over sizes opens no new fonts.
TextCell RendererCell(const FaceFile& face, int pixel_size, const std::string& requested_face) {
  EnsureFontRenderer();
  static auto& probes = *new std::map<FaceFile, TTF_Font*>;  // kept to the end, as the fonts are
  auto it = probes.find(face);
  if (it == probes.end()) {
    TTF_Font* probe = TTF_OpenFontIndex(face.path.c_str(), pixel_size, face.index);
    if (!probe) throw CannotOpen(face, requested_face, TTF_GetError());
    it = probes.emplace(face, probe).first;
  }
  if (TTF_SetFontSize(it->second, pixel_size) != 0) throw CannotOpen(face, requested_face, TTF_GetError());
  return TextCell{TTF_FontAscent(it->second), -TTF_FontDescent(it->second)};
}

TextCell CellAtSize(const FaceFile& face, int pixel_size, const std::string& requested_face) {
  if (const auto& metrics = WindowsMetricsOf(face, requested_face)) {
    return TextCell{ScaleToPixels(metrics->win_ascent, metrics->units_per_em, pixel_size),
                    ScaleToPixels(metrics->win_descent, metrics->units_per_em, pixel_size)};
  }
  return RendererCell(face, pixel_size, requested_face);
}

int PixelSizeForCellHeight(const FaceFile& face, int cell_height, const std::string& requested_face) {
  if (cell_height <= 1) return 1;
  static std::map<std::pair<FaceFile, int>, int> sizes;
  auto key = std::make_pair(face, cell_height);
  auto it = sizes.find(key);
  if (it != sizes.end()) return it->second;

  // Cell heights grow with the size but not strictly, so walk down from a size that
  // surely overshoots rather than bisecting.
  int size = 2 * cell_height + 2;
  for (; size > 1; --size) {
    if (CellAtSize(face, size, requested_face).Height() <= cell_height) break;
  }
  sizes.emplace(key, size);
  return size;
}

}  // namespace

std::string ResolveFontFile(const std::string& face, bool bold) { return ResolveFace(face, bold).path; }

int FontPixelSize(const Font& request) {
  if (request.cell_height > 0) {
    return PixelSizeForCellHeight(ResolveFace(request.face, request.bold), request.cell_height, request.face);
  }
  return PixelSizeForPoints(request.points);
}

TextCell FontCell(const std::string& file, int pixel_size) {
  return CellAtSize(FaceFile{file, 0, false}, pixel_size, file);
}

TextCell FontCell(const Font& request) {
  return CellAtSize(ResolveFace(request.face, request.bold), FontPixelSize(request), request.face);
}

TTF_Font* OpenFont(const Font& request) {
  const FaceFile& face = ResolveFace(request.face, request.bold);
  return OpenAtSize(face, FontPixelSize(request), request.face);
}

int RenderedBaseline(TTF_Font* font, std::string_view utf8) {
  int baseline = TTF_FontAscent(font);
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> point = DecodeUtf8(utf8, i);
    if (!point) {
      ++i;
      continue;
    }
    int top = 0;
    if (TTF_GlyphMetrics32(font, *point, nullptr, nullptr, nullptr, &top, nullptr) == 0) {
      baseline = std::max(baseline, top);
    }
  }
  return baseline;
}

}  // namespace platform
