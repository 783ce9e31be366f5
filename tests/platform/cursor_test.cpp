#include "platform/cursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, int v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

// A 32 x 32 monochrome cursor, the kind the game ships: row 0 white, row 1 transparent
// (AND bit set), the rest black.
Bytes MonochromeCursor(int hotspot_x, int hotspot_y, int type = 2) {
  constexpr int kSide = 32;
  constexpr int kStride = 4;  // 32 one-bit pixels
  Bytes image;
  Put32(image, 40);
  Put32(image, kSide);
  Put32(image, kSide * 2);  // colour bits and mask together
  Put16(image, 1);
  Put16(image, 1);
  for (int i = 0; i < 6; ++i) Put32(image, 0);
  Put32(image, 0x000000);  // palette: black, white
  Put32(image, 0xFFFFFF);
  for (int row = kSide - 1; row >= 0; --row) {  // colour bits, bottom-up
    for (int i = 0; i < kStride; ++i) image.push_back(row == 0 ? 0xFF : 0x00);
  }
  for (int row = kSide - 1; row >= 0; --row) {  // mask bits, bottom-up
    for (int i = 0; i < kStride; ++i) image.push_back(row == 1 ? 0xFF : 0x00);
  }

  Bytes file;
  Put16(file, 0);
  Put16(file, type);
  Put16(file, 1);
  file.push_back(kSide);
  file.push_back(kSide);
  file.push_back(2);
  file.push_back(0);
  Put16(file, hotspot_x);
  Put16(file, hotspot_y);
  Put32(file, static_cast<std::uint32_t>(image.size()));
  Put32(file, 22);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

class CursorFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("korvelna_cursor_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes under the test folder; returns the name as the game writes it.
  std::string Write(const std::string& relative, const Bytes& bytes) {
    std::ofstream(dir_ / relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir_.string() + "\\" + relative;
  }

  fs::path dir_;
};

TEST_F(CursorFile, ReadsImageAndHotspot) {
  Write("data/han.cur", MonochromeCursor(5, 9));
  // Written as the game writes it: backslashes and another letter case.
  auto cursor = platform::LoadCursorFromFile(dir_.string() + "\\DATA\\Han.CUR");
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->hotspot_x, 5);
  EXPECT_EQ(cursor->hotspot_y, 9);
  EXPECT_EQ(fs::path(cursor->source_path), dir_ / "data" / "han.cur");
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
  Bytes garbage_image = MonochromeCursor(1, 1);
  garbage_image.resize(22);
  garbage_image.resize(200, 0xAB);
  Bytes cut_short = MonochromeCursor(1, 1);
  cut_short.resize(12);
  Bytes bitmap = {'B', 'M'};
  bitmap.resize(100, 0);

  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"an icon, not a cursor", MonochromeCursor(1, 1, /*type=*/1)},
      {"a bitmap", bitmap},
      {"a header cut short", cut_short},
      {"an empty file", {}},
      {"a cursor header over garbage", garbage_image},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::LoadCursorFromFile(Write("x.cur", c.bytes)), nullptr) << c.what;
  }
  EXPECT_EQ(platform::LoadCursorFromFile(dir_.string() + "\\missing.cur"), nullptr) << "a missing file";
  EXPECT_EQ(platform::LoadCursorFromFile(dir_.string() + "\\data"), nullptr) << "a folder";
}

}  // namespace
