#include "platform/graphics/font_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/graphics/font.h"
#include "platform/system/errors.h"
#include "support/game_fixture.h"

namespace {

using platform::Font;
using platform::FontCell;
using platform::FontPixelSize;
using platform::ResolveFontFile;
using platform::TextCell;

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().generic_string(); }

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

// A cell height is the cell's ascent + descent: the largest size that fits it.
TEST(FontLibrary, CellHeightPicksTheLargestSizeThatFits) {
  for (const char* face : {platform::kGameDisplayFace, platform::kDialogFace}) {
    const std::string file = ResolveFontFile(face);
    for (int cell : {12, 15, 16, 20, 27, 40}) {
      const int size = FontPixelSize(Font::CellHeight(face, cell));
      EXPECT_LE(FontCell(file, size).Height(), cell) << face << " cell " << cell;
      EXPECT_GT(FontCell(file, size + 1).Height(), cell) << face << " cell " << cell;
    }
  }
}

// The cell is the desktop's: the OS/2 Windows ascent and descent scaled to the size and
// rounded, not the typographic figures the renderer prefers for Old Standard (whose
// 1000-unit em would make a 15 px cell hold a 15 px font whose accented capitals rise
// out of it). Old Standard: 952 and 294 of 1000 units; DejaVu Sans: 1901 and 483 of 2048.
TEST(FontLibrary, TheCellIsTheFacesWindowsAscentAndDescent) {
  struct Case {
    Font font;
    int pixel_size;
    TextCell cell;
  };
  const Case cases[] = {
      {Font::CellHeight(platform::kGameDisplayFace, 15), 12, {11, 4}},
      {Font::Points(platform::kGameDisplayFace, 14), 19, {18, 6}},
      {Font::CellHeight(platform::kDialogFace, 15), 13, {12, 3}},
      {Font::Points(platform::kDialogFace, 14), 19, {18, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font.face + (c.font.points ? " " + std::to_string(c.font.points) + " pt"
                                              : " cell " + std::to_string(c.font.cell_height)));
    EXPECT_EQ(FontPixelSize(c.font), c.pixel_size);
    const TextCell cell = FontCell(c.font);
    EXPECT_EQ(cell.ascent, c.cell.ascent);
    EXPECT_EQ(cell.descent, c.cell.descent);
  }
}

// A face with no OS/2 table (older Mac fonts) takes the renderer's ascent and descent,
// which round up: DejaVu Sans at 13 px gives 13 and 3 where its OS/2 figures give 12 and 3.
TEST(FontLibrary, AFaceWithoutWindowsMetricsTakesTheRenderersCell) {
  std::ifstream in(ResolveFontFile(platform::kDialogFace), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Rename the table in the font's directory, so that no OS/2 table is found.
  const std::size_t entry = bytes.find("OS/2");
  ASSERT_NE(entry, std::string::npos);
  ASSERT_LT(entry, 12u + 16u * 64u) << "the tag lies in the table directory";
  bytes.replace(entry, 4, "os_2");
  // The renderer keeps the file open to the end, so it stays in its folder until then.
  const fixture::TempDir dir;
  const std::string path = dir.Path() + "/no-os2.ttf";
  std::ofstream(path, std::ios::binary) << bytes;

  EXPECT_EQ(FontCell(ResolveFontFile(platform::kDialogFace), 13), (TextCell{12, 3}));
  EXPECT_EQ(FontCell(path, 13), (TextCell{13, 3}));
}

TEST(FontLibrary, OpensEveryRequestAndNamesAFileItCannotOpen) {
  EXPECT_NE(platform::OpenFont(Font::Points(platform::kGameDisplayFace, 20)), nullptr);
  Font bold = Font::CellHeight(platform::kDialogFace, 16);
  bold.bold = true;
  EXPECT_NE(platform::OpenFont(bold), nullptr);

  try {
    FontCell("/nonexistent/NoFont.ttf", 12);
    FAIL() << "a missing font file opened";
  } catch (const platform::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/NoFont.ttf"), std::string::npos) << e.what();
  }
}

}  // namespace
