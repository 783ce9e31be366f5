#include "archive/archive_picture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "archive_fixture.h"
#include "platform/system/errors.h"
#include "support/game_fixture.h"

namespace archive_test {
namespace {

// What loading left: the picture's pixels, or the text of the error raised.
struct Outcome {
  std::optional<std::string> error;
  int width = 0, height = 0;
  std::vector<platform::TColor> pixels;
  std::uint64_t data_position = 0;

  bool operator==(const Outcome&) const = default;
};

template <typename Load>
Outcome Observe(archive::TDZFile& archive, Load load) {
  // Something in the picture beforehand, so that a failed load shows whether it stayed.
  platform::Picture picture = fixture::SolidPicture(2, 1, platform::RGB(1, 2, 3));
  Outcome outcome;
  try {
    load(picture);
  } catch (const std::exception& e) {
    outcome.error = e.what();
  }
  outcome.width = picture.Width();
  outcome.height = picture.Height();
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) outcome.pixels.push_back(picture.Pixel(x, y));
  outcome.data_position = archive.DataFile.Position();
  return outcome;
}

class ArchivePicture : public TempDirTest {};

// Loading in one read must leave exactly what extracting the entry and loading from the stream
// leaves: the picture, the error, the data file's position.
TEST_F(ArchivePicture, LeavesWhatExtractAndLoadFromStreamLeave) {
  platform::Picture first = fixture::SolidPicture(5, 3, platform::RGB(200, 10, 10));
  first.SetPixel(4, 2, platform::RGB(1, 2, 250));
  const Bytes red = fixture::Bmp(first);
  const Bytes green = fixture::Bmp(fixture::SolidPicture(3, 7, platform::RGB(0, 220, 0)));
  const Bytes garbage = BytesOf("not a bitmap at all");
  // red, then green, then garbage, then 2000 bytes of padding so entries end inside the file.
  const Bytes data = Concat({red, green, garbage, Bytes(2000, 0)});
  const auto green_at = static_cast<std::uint32_t>(red.size());
  const auto garbage_at = static_cast<std::uint32_t>(red.size() + green.size());
  const auto size = [](const Bytes& b) { return static_cast<std::uint32_t>(b.size()); };
  const Bytes index = Concat({
      IndexRecord("lvl1\\BG.bmp", 0, size(red)),
      IndexRecord("twice.bmp", 0, size(red)),
      IndexRecord("TWICE.BMP", green_at, size(green)),
      IndexRecord("empty.bmp", 5, 0),
      IndexRecord("garbage.bmp", garbage_at, size(garbage)),
      IndexRecord("past_end.bmp", static_cast<std::uint32_t>(data.size()) - 10, size(red)),
      IndexRecord("far.bmp", 0x80000000u, size(red)),
      IndexRecord("claims_4GB.bmp", green_at, 0xFFFFFFFFu),
      IndexRecord("at_end.bmp", static_cast<std::uint32_t>(data.size()) - size(green), size(green)),
  });
  // The last entry ends the data file itself: a copy of green there.
  Bytes with_tail = data;
  std::copy(green.begin(), green.end(), with_tail.end() - static_cast<std::ptrdiff_t>(green.size()));

  archive::TDZFile archive;
  archive.Open(WriteArchive("pictures", index, with_tail));
  for (const char* name : {"LVL1\\bg.BMP", "twice.bmp", "empty.bmp", "garbage.bmp", "past_end.bmp", "far.bmp",
                           "claims_4GB.bmp", "at_end.bmp", "missing.bmp"}) {
    SCOPED_TRACE(name);
    archive.DataFile.Seek(7);
    const Outcome extracted = Observe(archive, [&](platform::Picture& p) { p.LoadFromStream(*archive.Extract(name)); });
    archive.DataFile.Seek(7);
    const Outcome in_one_read = Observe(archive, [&](platform::Picture& p) { archive::LoadPicture(archive, name, p); });
    EXPECT_EQ(in_one_read, extracted);
  }
  // And the table's outcomes are the ones the game expects.
  const Outcome bg = Observe(archive, [&](platform::Picture& p) { archive::LoadPicture(archive, "lvl1\\bg.bmp", p); });
  EXPECT_EQ(bg.width, 5);
  EXPECT_EQ(bg.pixels.back(), platform::RGB(1, 2, 250));
  EXPECT_EQ(bg.data_position, 1024u * ((red.size() + 1023) / 1024));
  const Outcome twice = Observe(archive, [&](platform::Picture& p) { archive::LoadPicture(archive, "twice.bmp", p); });
  EXPECT_EQ(twice.width, 3);
  const Outcome past =
      Observe(archive, [&](platform::Picture& p) { archive::LoadPicture(archive, "past_end.bmp", p); });
  EXPECT_EQ(past.error, "Read beyond end of file");
  EXPECT_EQ(past.width, 2) << "a failed load leaves the picture as it was";
  const Outcome missing =
      Observe(archive, [&](platform::Picture& p) { archive::LoadPicture(archive, "missing.bmp", p); });
  EXPECT_EQ(missing.width, 0);
  EXPECT_FALSE(missing.error);
  // Whether the name is there at all, which an empty entry's empty picture does not tell.
  platform::Picture picture;
  EXPECT_FALSE(archive::LoadPicture(archive, "missing.bmp", picture));
  EXPECT_TRUE(archive::LoadPicture(archive, "empty.bmp", picture));
  EXPECT_TRUE(archive::LoadPicture(archive, "twice.bmp", picture));
}

// Entries one after the other share a read; one that reaches past what a read took, or one
// before it, is read afresh; every outcome is still Extract's.
TEST_F(ArchivePicture, EntriesThatShareAReadLeaveWhatExtractLeaves) {
  const auto size = [](const Bytes& b) { return static_cast<std::uint32_t>(b.size()); };
  std::vector<Bytes> pictures;
  for (int i = 0; i < 6; ++i)
    pictures.push_back(fixture::Bmp(fixture::SolidPicture(30 + i, 20, platform::RGB(40 * i, 7, 200 - i))));
  // A large one whose end lies past the read that its predecessor's load takes.
  pictures.push_back(fixture::Bmp(fixture::SolidPicture(300, 300, platform::RGB(1, 99, 5))));
  pictures.push_back(fixture::Bmp(fixture::SolidPicture(5, 5, platform::RGB(9, 8, 7))));
  Bytes data, index;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    names.push_back("p" + std::to_string(i) + ".bmp");
    index = Concat({index, IndexRecord(names.back(), size(data), size(pictures[i]))});
    data = Concat({data, pictures[i]});
  }
  archive::TDZFile archive;
  archive.Open(WriteArchive("row", index, data));
  std::vector<std::string> order = names;  // in the data's order, then backwards
  order.insert(order.end(), names.rbegin(), names.rend());
  for (const std::string& name : order) {
    SCOPED_TRACE(name);
    const Outcome in_one_read = Observe(archive, [&](platform::Picture& p) { archive::LoadPicture(archive, name, p); });
    const Outcome extracted = Observe(archive, [&](platform::Picture& p) { p.LoadFromStream(*archive.Extract(name)); });
    EXPECT_EQ(in_one_read, extracted);
    EXPECT_FALSE(in_one_read.error);
  }
}

// A data file that shrank after it was opened is reported as Extract reports it.
TEST_F(ArchivePicture, ADataFileThatShrankIsReadAsExtractReadsIt) {
  const Bytes bmp = fixture::Bmp(fixture::SolidPicture(4, 4, platform::RGB(9, 9, 9)));
  archive::TDZFile archive;
  archive.Open(WriteArchive("shrink", IndexRecord("a.bmp", 0, static_cast<std::uint32_t>(bmp.size())), bmp));
  std::filesystem::resize_file(dir_ / "shrink.dzd", bmp.size() / 2);
  const Outcome outcome = Observe(archive, [&](platform::Picture& p) { archive::LoadPicture(archive, "a.bmp", p); });
  EXPECT_EQ(outcome.error, "Read beyond end of file");
  EXPECT_EQ(outcome.width, 2);
}

}  // namespace
}  // namespace archive_test
