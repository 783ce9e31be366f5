/*
 * Checks the archive writer by comparing its files with expected bytes and by reading them back
 * through the archive reader. Entries are handed over with Add, and Finish then produces the .dzi
 * index and the .dzd data. A missing target folder is reported by Finish, not by the constructor
 * or Add.
 */
#include "archive/archive_writer.h"

#include <gtest/gtest.h>

#include "archive/archive_reader.h"
#include "archive_fixture.h"
#include "platform/system/text_encoding.h"

namespace archive_test {
namespace {

using archive::ArchiveWriter;

class ArchiveWriting : public TempDirTest {
 protected:
  // Lists only the folder's direct entries, in no particular order.
  static std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.push_back(entry.path().filename().generic_string());
    }
    return names;
  }
};

TEST_F(ArchiveWriting, WritesRecordsAndDataInOrderOfAdding) {
  const std::string cyrillic = *platform::Utf8ToCp1251("lvl1\\Объект.bmp");
  const std::string name80(80, 'n');
  ArchiveWriter writer((dir_ / "pack.dbi").generic_string());
  writer.Add("lvl1\\config.txt", BytesOf("line one\r\nline two\r\n"));
  writer.Add("empty.bin", {});
  writer.Add(cyrillic, BytesOf("picture"));
  writer.Add(name80, BytesOf("x"));
  writer.Finish();

  // Offsets are running totals: the config takes 20 bytes, the empty entry takes none, so the
  // picture also starts at 20, and its 7 bytes put the last entry at 27. Unused record bytes must
  // be zero, as IndexRecord leaves them.
  EXPECT_EQ(ReadFile(dir_ / "pack.dzi"),
            Concat({IndexRecord("lvl1\\config.txt", 0, 20), IndexRecord("empty.bin", 20, 0),
                    IndexRecord(cyrillic, 20, 7), IndexRecord(name80, 27, 1)}));
  EXPECT_EQ(ReadFile(dir_ / "pack.dzd"), BytesOf("line one\r\nline two\r\npicturex"));

  archive::TDZFile archive;
  archive.Open((dir_ / "pack.dbi").generic_string());
  ASSERT_EQ(archive.EntryCount, 4);
  EXPECT_EQ(TextOf(*archive.Extract("LVL1\\CONFIG.TXT")), "line one\r\nline two\r\n");
  EXPECT_EQ(TextOf(*archive.Extract(*platform::Utf8ToCp1251("LVL1\\ОБЪЕКТ.BMP"))), "picture");
  EXPECT_EQ(archive.Extract("empty.bin")->Size(), 0u);
}

TEST_F(ArchiveWriting, RefusesANameOverEightyBytes) {
  ArchiveWriter writer((dir_ / "pack.dbi").generic_string());
  // Five bytes of prefix and 76 letters make 81, one more than the reader keeps of a stored name.
  const std::string name81 = "lvl1\\" + std::string(76, 'o');
  try {
    writer.Add(name81, BytesOf("x"));
    FAIL() << "an 81-byte name was accepted";
  } catch (const platform::Exception& e) {
    EXPECT_NE(std::string(e.what()).find(name81), std::string::npos) << e.what();
  }
  // The refused entry must leave no record behind, and the writer can still finish.
  writer.Finish();
  EXPECT_TRUE(ReadFile(dir_ / "pack.dzi").empty());
}

TEST_F(ArchiveWriting, FailedFinishLeavesNothingBehind) {
  ArchiveWriter into_missing_folder((dir_ / "absent" / "pack.dbi").generic_string());
  into_missing_folder.Add("a", BytesOf("a"));
  EXPECT_THROW(into_missing_folder.Finish(), platform::Exception);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "absent"));

  // The index cannot take its place: a folder holds its name.
  std::filesystem::create_directories(dir_ / "pack.dzi" / "inside");
  ArchiveWriter blocked((dir_ / "pack.dbi").generic_string());
  blocked.Add("a", BytesOf("a"));
  EXPECT_THROW(blocked.Finish(), platform::Exception);
  // The folder pack.dzi itself may be listed; a leftover with ".part" in its name may not.
  for (const std::string& name : FilesIn(dir_)) EXPECT_EQ(name.find(".part"), std::string::npos) << name;
}

}  // namespace
}  // namespace archive_test
