/*
 * Checks the archive reader against index and data files built byte by byte in a fresh folder. A
 * typical test composes records with IndexRecord, lets WriteArchive lay down the .dzi and .dzd
 * pair, then passes the .dbi name it returns to Open and compares what Extract hands back. Open
 * has to come before Extract, since it opens the files and fills Entries from the index. Failures
 * travel as EInOutError, which CaughtInOutError turns into a value, so that a test can compare the
 * code and words and then look at what state the archive was left in.
 */
#include "archive/archive_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "archive_fixture.h"
#include "platform/system/text_encoding.h"

namespace archive_test {
namespace {

using archive::EInOutError;
using archive::TDZFile;

// Runs f, which must raise EInOutError, and returns the error.
template <typename F>
EInOutError CaughtInOutError(F&& f) {
  // Only EInOutError is caught here. Another exception, such as a failed allocation, passes
  // through the helper and fails the test.
  try {
    f();
  } catch (const EInOutError& e) {
    return e;
  }
  // ADD_FAILURE records the failure without returning, because gtest's fatal FAIL() works only in
  // functions that return void. The error with code 0 then gives the caller something to compare.
  ADD_FAILURE() << "no EInOutError raised";
  return EInOutError(0, "none");
}

class ArchiveReader : public TempDirTest {};

// Windows-1251 takes one byte per character, so the text is 24 bytes long; in UTF-8 its 17
// Cyrillic letters would take two bytes each and make it 41. The stream position that Extract
// leaves for a missing entry depends on this length.
TEST(NotFoundText, IsTheWindows1251FormOfTheMessage) {
  EXPECT_EQ(platform::Utf8ToCp1251("404 Страница не найдена!"), std::string(archive::kNotFoundText));
  EXPECT_EQ(archive::kNotFoundText.size(), 24u);
}

// The index is whole_records good records followed by extra_bytes of filler. expected_count has to
// hold whether or not Open raises.
struct IndexLengthCase {
  int whole_records;
  int extra_bytes;
  int expected_count;
  bool raises;
};

// The entry count comes from the index length alone; bytes that do not make a whole record end
// in a short read unless the rounding leaves no records at all.
TEST_F(ArchiveReader, IndexLengthDecidesCountAndShortReads) {
  // The count is the length divided by the record size, rounded to nearest with halves going to
  // the even number. 46 bytes are half a record: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. With 47
  // extra bytes and no whole record the result is 1, and reading that record runs short.
  const IndexLengthCase cases[] = {
      {0, 0, 0, false}, {3, 0, 3, false}, {3, 10, 3, true}, {0, 1, 0, false}, {0, 46, 0, false},
      {0, 47, 1, true}, {2, 46, 2, true}, {1, 46, 2, true}, {1, 91, 2, true},
  };
  for (const IndexLengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.whole_records << " records + " << c.extra_bytes << " bytes");
    Bytes index, data;
    for (int i = 0; i < c.whole_records; ++i) {
      // Entry i is the single byte at offset i, so e0 holds "a" and e2 holds "c"; a record read
      // from the wrong place shows up as a wrong letter.
      index = Concat({index, IndexRecord("e" + std::to_string(i), i, 1)});
      data.push_back(static_cast<std::uint8_t>('a' + i));
    }
    index.insert(index.end(), c.extra_bytes, 'x');
    const std::string name = WriteArchive("lengths", index, data);

    TDZFile archive;
    if (c.raises) {
      const EInOutError e = CaughtInOutError([&] { archive.Open(name); });
      EXPECT_EQ(e.ErrorCode(), 100);
      EXPECT_STREQ(e.what(), "Read beyond end of file");
    } else {
      EXPECT_NO_THROW(archive.Open(name));
    }
    // These checks run after a failed Open too: the entries are already sized to the rounded
    // count, and the whole records read before the short one can still be extracted.
    EXPECT_EQ(archive.EntryCount, c.expected_count);
    ASSERT_EQ(archive.Entries.size(), static_cast<std::size_t>(c.expected_count));
    for (int i = 0; i < c.whole_records; ++i) {
      EXPECT_EQ(archive.Entries[i].Name, "E" + std::to_string(i));
      EXPECT_EQ(TextOf(*archive.Extract("e" + std::to_string(i))), std::string(1, 'a' + i));
    }
    // A record that could not be read in full leaves its entry blank, with none of the filler
    // bytes in it.
    for (int i = c.whole_records; i < c.expected_count; ++i) {
      EXPECT_EQ(archive.Entries[i].Name, "");
      EXPECT_EQ(archive.Entries[i].Size, 0u);
    }
  }
}

TEST_F(ArchiveReader, EmptyIndexHandsOutTheNotFoundTextAtItsEnd) {
  TDZFile archive;
  archive.Open(WriteArchive("empty", {}, {}));
  for (const char* key : {"menuBack.bmp", ""}) {
    const auto stream = archive.Extract(key);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(TextOf(*stream), archive::kNotFoundText);
    // The position is at the end of the text, so a loader that reads on from there finds nothing
    // to read, and the message is not taken for file content.
    EXPECT_EQ(stream->Position(), 24u);
    EXPECT_TRUE(stream->Remaining().empty());
  }
}

// A pipe without a writer in an archive's place opens at once, as an empty file would.
TEST_F(ArchiveReader, APipeInTheIndexsPlaceOpensAtOnceAsEmpty) {
  // The data file is an ordinary empty one, so only the index is unusual. On POSIX a plain
  // blocking open of a pipe for reading waits for a writer, so a reader that did that would hang
  // this test.
  WriteFile(dir_ / "piped.dzd", {});
  if (!fixture::MakePipeAt((dir_ / "piped.dzi").generic_string()))
    GTEST_SKIP() << "this system puts no pipe in a folder";
  TDZFile archive;
  archive.Open((dir_ / "piped.dbi").generic_string());
  EXPECT_EQ(archive.EntryCount, 0);
  EXPECT_EQ(TextOf(*archive.Extract("menuBack.bmp")), archive::kNotFoundText);
}

TEST_F(ArchiveReader, LooksUpEntriesWithoutRegardToCase) {
  const std::string mask = "mask bytes";
  const std::string first = "first copy";
  const std::string second = "second copy, the longer one";
  const std::string cyrillic = "cyrillic entry";
  const std::string long_content = "long name";
  // 2500 bytes is more than two reads of 1024 and no multiple of it. The tail stored right behind
  // means that bytes taken from beyond the entry would appear in the comparison.
  std::string big(2500, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
  const std::string tail = "bytes after the big entry";
  // Data: mask | first | big | tail | second | cyrillic | long
  const std::string data = mask + first + big + tail + second + cyrillic + long_content;
  // Each offset is the sum of the lengths before it: first at 10, big at 20, second at 20 + 2500 +
  // 25 = 2545, cyrillic at 2572 and long at 2586.
  const std::uint32_t at_first = mask.size();
  const std::uint32_t at_big = at_first + first.size();
  const std::uint32_t at_second = at_big + big.size() + tail.size();
  const std::uint32_t at_cyrillic = at_second + second.size();
  const std::uint32_t at_long = at_cyrillic + cyrillic.size();

  const std::string long_name = std::string(80, 'l') + "0123456789";  // 90 bytes stored
  const std::string cyrillic_name = *platform::Utf8ToCp1251("папка\\файл.txt");
  // The third record claims 90 name bytes but carries 80, which must be cut to 80 on loading.
  // dup.txt appears twice, and shared.bin covers the same bytes as the first record, which is
  // allowed.
  const Bytes index = Concat({
      IndexRecord("Men\\MenMask.BMP", 0, mask.size()),
      IndexRecord("dup.txt", at_first, first.size()),
      IndexRecord(long_name.substr(0, 80), 90, at_long, long_content.size()),
      IndexRecord("zero.txt", 3, 0),
      IndexRecord("big.bin", at_big, big.size()),
      IndexRecord("dup.txt", at_second, second.size()),
      IndexRecord("shared.bin", 0, mask.size()),
      IndexRecord(cyrillic_name, at_cyrillic, cyrillic.size()),
  });
  TDZFile archive;
  archive.Open(WriteArchive("lookup", index, BytesOf(data)));
  ASSERT_EQ(archive.EntryCount, 8);
  EXPECT_EQ(archive.Entries[0].Name, "MEN\\MENMASK.BMP");
  EXPECT_EQ(archive.Entries[2].Name, std::string(80, 'L'));
  EXPECT_EQ(archive.Entries[7].Name, *platform::Utf8ToCp1251("ПАПКА\\ФАЙЛ.TXT"));

  // For a repeated name the later record wins. A key is not cut to 80 bytes as a stored name is,
  // so 81 letters, or the full 90-byte name, find nothing.
  const struct {
    std::string key;
    std::optional<std::string> contents;  // nothing: not in the archive
  } cases[] = {
      {"men\\menMask.bmp", mask},
      {"MEN\\MENMASK.BMP", mask},
      {"Men\\MenMask.Bmp", mask},
      {"shared.bin", mask},
      {"DUP.TXT", second},
      {"big.bin", big},
      {"zero.txt", ""},
      {std::string(80, 'l'), long_content},
      {std::string(81, 'l'), std::nullopt},
      {long_name, std::nullopt},
      {*platform::Utf8ToCp1251("Папка\\Файл.TXT"), cyrillic},
      {"missing.bmp", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::Cp1251ToUtf8(c.key));
    const auto stream = archive.Extract(c.key);
    ASSERT_NE(stream, nullptr);
    if (c.contents) {
      EXPECT_EQ(TextOf(*stream), *c.contents);
      // A found entry starts at position 0 even when it is empty, which tells zero.txt apart from
      // a missing name, whose stream stands at its end.
      EXPECT_EQ(stream->Position(), 0u);
    } else {
      EXPECT_EQ(TextOf(*stream), archive::kNotFoundText);
      EXPECT_EQ(stream->Position(), archive::kNotFoundText.size());
    }
  }
}

TEST_F(ArchiveReader, EachExtractGivesAStreamOfItsOwn) {
  TDZFile archive;
  archive.Open(WriteArchive("twice", IndexRecord("a.txt", 0, 5), BytesOf("hello")));
  const auto first = archive.Extract("a.txt");
  const auto second = archive.Extract("A.TXT");
  ASSERT_NE(first.get(), second.get());
  // Overwrites the first stream's "h"; the second must still read "hello" from position 0, so
  // neither bytes nor position may be shared between extractions.
  first->Write("J", 1);
  first->Seek(3);
  EXPECT_EQ(TextOf(*second), "hello");
  EXPECT_EQ(second->Position(), 0u);
}

TEST_F(ArchiveReader, EntriesTheDataFileCannotSupplyRaise) {
  const Bytes data(2500, 'd');
  const struct {
    const char* what;
    std::uint32_t offset, size;
    int code;
    const char* words;
  } cases[] = {
      {"offset 2^31", 0x80000000u, 1, 131, "I/O error 131"},
      {"largest offset", 0xFFFFFFFFu, 0, 131, "I/O error 131"},
      {"ends past the data", 2000, 501, 100, "Read beyond end of file"},
      {"longer than the data", 0, 3000, 100, "Read beyond end of file"},
      {"a size of 4 GB over 2500 bytes", 0, 0xFFFFFFFFu, 100, "Read beyond end of file"},
      {"starts past the data", 2600, 1, 100, "Read beyond end of file"},
  };
  // Offsets from 2^31 up fail with 131 even for a size of 0, whereas 2600 fails only once a byte
  // is read, with 100. The 4 GB size must also end in that read error, not in an attempt to
  // allocate so much.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TDZFile archive;
    archive.Open(WriteArchive("bad", IndexRecord("bad.bin", c.offset, c.size), data));
    const EInOutError e = CaughtInOutError([&] { archive.Extract("bad.bin"); });
    EXPECT_EQ(e.ErrorCode(), c.code);
    EXPECT_EQ(e.what(), std::string(c.words));
  }
  // The very end of the data is still a valid place for an entry.
  TDZFile archive;
  archive.Open(WriteArchive("edge", Concat({IndexRecord("end", 2500, 0), IndexRecord("last", 2000, 500)}), data));
  EXPECT_EQ(archive.Extract("end")->Size(), 0u);
  EXPECT_EQ(archive.Extract("last")->Size(), 500u);
}

// The data file's length at Open only sizes the stream's room: what the file holds when the
// entry is read counts, also when it grew in between.
TEST_F(ArchiveReader, ReadsAnEntryThatTheDataFileGrewToHold) {
  Bytes content(3000);
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7);
  TDZFile archive;
  // At Open the data file has 1500 bytes, but the entry runs from 100 to 3100. WriteFile then
  // truncates and refills the same file to exactly 3100 bytes.
  archive.Open(WriteArchive("growing", IndexRecord("late.bin", 100, 3000), Bytes(1500, 'a')));
  WriteFile(dir_ / "growing.dzd", Concat({Bytes(100, 'a'), content}));
  const auto stream = archive.Extract("late.bin");
  EXPECT_EQ(Bytes(stream->Bytes().begin(), stream->Bytes().end()), content);
}

TEST_F(ArchiveReader, FailedOpenKeepsWhatItReached) {
  WriteFile(dir_ / "nodata.dzi", IndexRecord("a", 0, 0));
  WriteFile(dir_ / "noindex.dzd", {});
  // The index is opened first, so with both files absent the error names the .dzi. With only the
  // data file absent the index stays open, yet its one record is not loaded: the count is still 0.
  const struct {
    std::string name;
    int code;
    const char* words;
    bool index_open;
    std::string file;  // the file the error names for the report
  } cases[] = {
      {(dir_ / "absent.dbi").generic_string(), 2, "File not found", false, (dir_ / "absent.dzi").generic_string()},
      {(dir_ / "noindex.dbi").generic_string(), 2, "File not found", false, (dir_ / "noindex.dzi").generic_string()},
      {(dir_ / "nodata.dbi").generic_string(), 2, "File not found", true, (dir_ / "nodata.dzd").generic_string()},
      {(dir_ / (std::string(300, 'n') + ".dbi")).generic_string(), 3, "Invalid filename", false,
       (dir_ / (std::string(300, 'n') + ".dzi")).generic_string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Wine reports a name too long for its file system as not found, where Windows and POSIX
    // call it invalid.
    if (c.code == 3 && fixture::UnderWine()) continue;
    TDZFile archive;
    const EInOutError e = CaughtInOutError([&] { archive.Open(c.name); });
    EXPECT_EQ(e.ErrorCode(), c.code);
    EXPECT_STREQ(e.what(), c.words);
    EXPECT_EQ(e.FileName(), c.file);
    EXPECT_EQ(archive.IndexFile.IsOpen(), c.index_open);
    EXPECT_FALSE(archive.DataFile.IsOpen());
    EXPECT_EQ(archive.EntryCount, 0);
    EXPECT_TRUE(archive.Entries.empty());
  }
}

TEST_F(ArchiveReader, RefusesAnIndexTheCountCannotHold) {
  const std::string name = WriteArchive("huge", {}, {});
  // A sparse file: 65535 zero-filled records are still an index the count can hold.
  std::filesystem::resize_file(dir_ / "huge.dzi", 65535 * archive::kIndexRecordSize);
  TDZFile largest;
  largest.Open(name);
  EXPECT_EQ(largest.EntryCount, 65535);

  // 65535 is the largest 16-bit number; 65536 would become 0 in sixteen bits. Such an index must
  // be refused before the count or the entries are touched.
  std::filesystem::resize_file(dir_ / "huge.dzi", 65536 * archive::kIndexRecordSize);
  TDZFile archive;
  const EInOutError e = CaughtInOutError([&] { archive.Open(name); });
  EXPECT_EQ(e.ErrorCode(), EInOutError::kIndexTooLarge);
  EXPECT_NE(std::string(e.what()).find("too many entries"), std::string::npos) << e.what();
  EXPECT_NE(std::string(e.what()).find("huge.dzi"), std::string::npos) << e.what();
  EXPECT_EQ(archive.EntryCount, 0);
  EXPECT_TRUE(archive.Entries.empty());
}

// Errors without a code of their own keep the errno value. EIO is 5, the same code as "File access
// denied", so the words have to be chosen from the errno and not from the resulting code.
TEST(InOutError, CodesAndWordsForSystemErrors) {
  const struct {
    int error;
    int code;
    const char* words;
  } cases[] = {
      {ENOENT, 2, "File not found"},      {ENAMETOOLONG, 3, "Invalid filename"},
      {EINVAL, 3, "Invalid filename"},    {EMFILE, 4, "Too many open files"},
      {ENFILE, 4, "Too many open files"}, {EACCES, 5, "File access denied"},
      {EPERM, 5, "File access denied"},   {EIO, EIO, "I/O error 5"},
      {EISDIR, EISDIR, "I/O error 21"},
  };
  for (const auto& c : cases) {
    const EInOutError e = EInOutError::FromErrno(c.error);
    EXPECT_EQ(e.ErrorCode(), c.code) << c.error;
    EXPECT_STREQ(e.what(), c.words) << c.error;
  }
  EXPECT_STREQ(EInOutError(100).what(), "Read beyond end of file");
}

// An extension starts at the last dot after the last "\", "/" or ":". In "dir.v\menu" the dot
// belongs to the folder, so the new extension is appended instead of replacing anything.
TEST(ArchiveFileNames, ReplacesOnlyTheLastComponentsExtension) {
  const struct {
    const char* name;
    const char* index;
  } cases[] = {
      {"menu.dbi", "menu.dzi"},
      {"C:\\Game\\data1.dbi", "C:\\Game\\data1.dzi"},
      {"/home/u/game/menu.dbi", "/home/u/game/menu.dzi"},
      {"old.tar.dbi", "old.tar.dzi"},
      {"menu", "menu.dzi"},
      {"dir.v\\menu", "dir.v\\menu.dzi"},
      {"/home/u.v/menu", "/home/u.v/menu.dzi"},
      {"C:menu", "C:menu.dzi"},
  };
  for (const auto& c : cases) EXPECT_EQ(archive::ArchiveFileName(c.name, ".dzi"), c.index) << c.name;
}

TEST_F(ArchiveReader, OpensGameStyleNames) {
  // The game names files in Windows-1251 with "\" separators.
  std::filesystem::create_directories(dir_ / u8"Игра" / "data");
  WriteFile(dir_ / u8"Игра" / "data" / "menu.dzi", IndexRecord("a", 0, 1));
  WriteFile(dir_ / u8"Игра" / "data" / "menu.dzd", BytesOf("z"));
  TDZFile archive;
  // Both separators occur in one name here, and the Cyrillic folder arrives as Windows-1251 bytes,
  // so Open has to convert both before it reaches the file system.
  archive.Open(*platform::Utf8ToCp1251(dir_.generic_string() + "/Игра\\data\\menu.dbi"));
  EXPECT_EQ(TextOf(*archive.Extract("A")), "z");
  // Names from a case-insensitive file system find the files whatever their case on disk.
  TDZFile upper;
  upper.Open(*platform::Utf8ToCp1251(dir_.generic_string() + "\\ИГРА\\DATA\\MENU.DBI"));
  EXPECT_EQ(upper.EntryCount, 1);
}

}  // namespace
}  // namespace archive_test
