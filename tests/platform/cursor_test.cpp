/*
 * Checks platform::LoadCursorFromFile against files on disk: a good cursor gives its image,
 * hotspot and path, and a damaged, foreign or missing one gives a null pointer. The fixture makes
 * a folder for the running test. Most files start as the bytes of MonochromeCursorFile, are
 * changed or cut, and go through Write, whose result is the name to load. Names mix slashes,
 * backslashes and letter case, so finding the file is tested together with reading it.
 */
#include "platform/forms/cursor.h"

#include "support/cursor_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using fixture::MonochromeCursorFile;

class CursorFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("korvelna_cursor_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run stopped before TearDown may have left under the same name.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes under the test folder; returns the name as the game writes it.
  std::string Write(const std::string& relative, const Bytes& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before the name is returned. Opening it truncates, which lets a loop reuse one name.
    std::ofstream(dir_ / relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir_.generic_string() + "\\" + relative;
  }

  fs::path dir_;
};

TEST_F(CursorFile, ReadsImageAndHotspot) {
  Write("data/han.cur", MonochromeCursorFile(5, 9));
  // Written as the game writes it: backslashes and another letter case.
  auto cursor = platform::LoadCursorFromFile(dir_.generic_string() + "\\DATA\\Han.CUR");
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->hotspot_x, 5);
  EXPECT_EQ(cursor->hotspot_y, 9);
  // Compared as files and not as text, since the path may be spelled differently from the name
  // asked for.
  EXPECT_TRUE(fs::equivalent(fs::path(cursor->source_path), dir_ / "data" / "han.cur")) << cursor->source_path;
  ASSERT_EQ(cursor->image.Width(), 32);
  ASSERT_EQ(cursor->image.Height(), 32);

  // B, G, R, alpha: the top row white, the masked row transparent, the rest black.
  auto pixel = [&](int x, int y) {
    const std::uint8_t* p = cursor->image.Row(y) + 4 * x;
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(pixel(7, 0), (std::vector<int>{255, 255, 255, 255}));
  EXPECT_EQ(pixel(7, 1)[3], 0);
  EXPECT_EQ(pixel(7, 31), (std::vector<int>{0, 0, 0, 255}));
}

TEST_F(CursorFile, AnythingButACursorGivesNothing) {
  Bytes garbage_image = MonochromeCursorFile(1, 1);
  // Keeps the 6 bytes of header and the 16 of the one directory entry; the next line fills up to
  // 200 bytes, so only the image itself is wrong.
  garbage_image.resize(22);
  garbage_image.resize(200, 0xAB);
  Bytes cut_short = MonochromeCursorFile(1, 1);
  cut_short.resize(12);
  Bytes bitmap = {'B', 'M'};
  bitmap.resize(100, 0);

  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"an icon, not a cursor", MonochromeCursorFile(1, 1, /*type=*/1)},
      {"a bitmap", bitmap},
      {"a header cut short", cut_short},
      {"an empty file", {}},
      {"a cursor header over garbage", garbage_image},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::LoadCursorFromFile(Write("x.cur", c.bytes)), nullptr) << c.what;
  }
  EXPECT_EQ(platform::LoadCursorFromFile(dir_.generic_string() + "\\missing.cur"), nullptr) << "a missing file";
  EXPECT_EQ(platform::LoadCursorFromFile(dir_.generic_string() + "\\data"), nullptr) << "a folder";
}

// Every size, offset and count of a cursor file is checked against the bytes it holds before
// its image gets any memory; the cursor the game ships still loads.
TEST_F(CursorFile, FieldsThatClaimMoreThanTheFileHoldsGiveNothing) {
  // The directory entry starts at 6, the image's bitmap header at 22 (the fixture's layout).
  auto with = [](std::size_t at, std::uint32_t value, int bytes) {
    Bytes file = MonochromeCursorFile(1, 1);
    // Values are stored lowest byte first. The fields changed below are the image count at 4, the
    // image's size at 14 and offset at 18, and in the bitmap header its own size at 22, width at
    // 26, height at 30, bits a pixel at 36 and colour count at 54.
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return file;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"1000 images in the directory", with(4, 1000, 2)},
      {"the image past the file's end", with(18, 1000000, 4)},
      {"the image's size past the file's end", with(14, 0x7FFFFFFF, 4)},
      {"60000 pixels wide", with(26, 60000, 4)},
      {"60000 pixels high (colour and mask)", with(30, 120000, 4)},
      {"16384 x 16384 over a few hundred bytes",
       [&] {
         Bytes file = with(26, 16384, 4);
         // The height field counts the colour rows and the mask rows together, so 16384 rows are
         // written as 32768.
         for (int i = 0; i < 4; ++i) file[30 + i] = static_cast<std::uint8_t>((2 * 16384) >> (8 * i));
         return file;
       }()},
      {"no width", with(26, 0, 4)},
      {"a negative height", with(30, 0xFFFFFFC0u, 4)},
      {"a bitmap header of 12 bytes", with(22, 12, 4)},
      {"a palette of 1000 colours", with(54, 1000, 4)},
      {"24 bits a pixel over one-bit rows", with(36, 24, 2)},
      {"the mask's last row missing",
       [] {
         Bytes file = MonochromeCursorFile(1, 1);
         file.resize(file.size() - 1);
         return file;
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::LoadCursorFromFile(Write("x.cur", c.bytes)), nullptr) << c.what;
  }
  // The unchanged file still loads, so the refusals above come from the changed bytes and not from
  // the fixture.
  EXPECT_NE(platform::LoadCursorFromFile(Write("x.cur", MonochromeCursorFile(1, 1))), nullptr);
}

}  // namespace
