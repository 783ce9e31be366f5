#include "platform/font_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "platform/font.h"

namespace {

using platform::Font;
using platform::FontLineHeight;
using platform::FontPixelSize;
using platform::ResolveFontFile;

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The fallbacks are pinned by the packages the project installs (fonts-oldstandard,
// fonts-dejavu-core); a face the system has is used as it is.
TEST(FontLibrary, ResolvesFacesAndFallsBack) {
  struct Case {
    std::string face;
    bool bold;
    std::string file;
  };
  const Case cases[] = {
      {platform::kGameDisplayFace, false, "OldStandard-Regular.ttf"},
      {platform::kGameDisplayFace, true, "OldStandard-Bold.ttf"},
      {platform::kDialogFace, false, "DejaVuSans.ttf"},
      {platform::kDialogFace, true, "DejaVuSans-Bold.ttf"},
      {"DejaVu Serif", false, "DejaVuSerif.ttf"},
      {"dejavu serif", false, "DejaVuSerif.ttf"},
      {"Old Standard TT", false, "OldStandard-Regular.ttf"},
      {"No Such Face At All", false, "DejaVuSans.ttf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileName(ResolveFontFile(c.face, c.bold)), c.file) << c.face << (c.bold ? " bold" : "");
  }
}

// Points are at 96 dots per inch, rounded as the desktop rounds them.
TEST(FontLibrary, PointsBecomeTheEmSizeAt96Dpi) {
  const std::pair<int, int> cases[] = {{8, 11}, {10, 13}, {12, 16}, {14, 19}, {24, 32}};
  for (auto [points, pixels] : cases) {
    EXPECT_EQ(FontPixelSize(Font::Points(platform::kDialogFace, points)), pixels) << points << " pt";
  }
}

// A cell height is the line height (ascent + descent): the largest size that fits it.
TEST(FontLibrary, CellHeightPicksTheLargestSizeThatFits) {
  for (const char* face : {platform::kGameDisplayFace, platform::kDialogFace}) {
    const std::string file = ResolveFontFile(face);
    for (int cell : {12, 16, 20, 27, 40}) {
      const int size = FontPixelSize(Font::CellHeight(face, cell));
      EXPECT_LE(FontLineHeight(file, size), cell) << face << " cell " << cell;
      EXPECT_GT(FontLineHeight(file, size + 1), cell) << face << " cell " << cell;
    }
  }
}

TEST(FontLibrary, OpensEveryRequestAndNamesAFileItCannotOpen) {
  EXPECT_NE(platform::OpenFont(Font::Points(platform::kGameDisplayFace, 20)), nullptr);
  Font bold = Font::CellHeight(platform::kDialogFace, 16);
  bold.bold = true;
  EXPECT_NE(platform::OpenFont(bold), nullptr);

  try {
    FontLineHeight("/nonexistent/NoFont.ttf", 12);
    FAIL() << "a missing font file opened";
  } catch (const platform::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/NoFont.ttf"), std::string::npos) << e.what();
  }
}

}  // namespace
