// Runs the built dzpack binary as a user would.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "archive/archive_writer.h"
#include "platform/system/files.h"
#include "platform/system/text_encoding.h"
#include "support/test_system.h"

namespace {

namespace fs = std::filesystem;

// Runs dzpack on files in a temporary folder and checks its status, its output and what it leaves
// on disk. The fixture makes a new folder for each test, the file helpers fill and read it in
// binary mode so that line ends and zero bytes survive, and TreeOf turns an unpacked folder into a
// map, where a missing, additional or changed file shows in one comparison. An archive is named to
// the tool with .dbi but lies on disk as a .dzi and a .dzd file, which the tests read directly.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) {
  // An output stream does not create folders, so without this a file in a new subfolder would not
  // be written. The unnamed stream below closes at the end of its statement, so the contents are
  // on disk before the tool runs.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every file under a folder with its contents, keyed by the path below the folder.
std::map<std::string, std::string> TreeOf(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Folders themselves are skipped, so an empty one leaves no trace in the map. The generic
    // UTF-8 form gives keys with forward slashes on every platform, which the expected literals
    // rely on.
    if (entry.is_regular_file())
      tree[platform::FromFsPath(entry.path().lexically_relative(root).generic_u8string())] = ReadText(entry.path());
  }
  return tree;
}

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

class DzpackTool : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = platform::NativeFsPath(fixture::MakeTemporaryFolder()); }
  // Called even when an ASSERT has ended the test early, so the folder goes away after a failure
  // too.
  void TearDown() override { fs::remove_all(dir_); }

  // The arguments go over as a list and not as one command string, so spaces and backslashes in
  // names need no quoting.
  ToolRun Dzpack(const std::vector<std::string>& args) {
    fixture::ProgramRun run;
    run.arguments = {fixture::Program(std::string(KORVELNA_BIN_DIR) + "/dzpack")};
    run.arguments.insert(run.arguments.end(), args.begin(), args.end());
    const fixture::CommandResult result = fixture::RunProgram(run);
    return {result.exit_code, result.out, result.err};
  }

  fs::path dir_;
};

TEST_F(DzpackTool, CreateListExtractUnpackRoundTrip) {
  std::string big(5000, '\0');
  // The bytes run 7, 38, 69 and so on, cut to eight bits. As 31 is odd, every 256 bytes go through
  // all byte values, zero and line ends among them, so a text conversion anywhere on the way would
  // show.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + 7);
  const fs::path source = dir_ / "content";
  WriteText(source / "menuBack.bmp", "menu background");
  WriteText(source / "men" / "menMask.bmp", big);
  WriteText(source / "lvl1" / "config.txt", "line\r\n");
  WriteText(source / u8"Сцена" / u8"фон.bmp", "cyrillic");
  WriteText(source / "empty.bin", "");

  const std::string archive = (dir_ / "pack.dbi").generic_string();
  ToolRun run = Dzpack({"create", archive, source.generic_string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string index = ReadText(dir_ / "pack.dzi");
  const std::string data = ReadText(dir_ / "pack.dzd");
  // The second archive has another name, so equal bytes also show that the name does not get into
  // the files.
  run = Dzpack({"create", (dir_ / "again.dbi").generic_string(), source.generic_string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadText(dir_ / "again.dzi"), index) << "the same folder gives the same bytes";
  EXPECT_EQ(ReadText(dir_ / "again.dzd"), data);

  run = Dzpack({"list", archive});
  ASSERT_EQ(run.status, 0) << run.err;
  // The columns are name, offset and size. Each offset is the sum of the sizes before it: 0 + 6 =
  // 6, 6 + 5000 = 5006, 5006 + 15 = 5021. The empty file takes no room, so the next entry shares
  // its offset 0.
  EXPECT_EQ(run.out,
            "EMPTY.BIN\t0\t0\n"
            "LVL1\\CONFIG.TXT\t0\t6\n"
            "MEN\\MENMASK.BMP\t6\t5000\n"
            "MENUBACK.BMP\t5006\t15\n"
            "СЦЕНА\\ФОН.BMP\t5021\t8\n");

  // The case of a name does not matter when looking it up, but the separator does: the same name
  // with a forward slash is not found below.
  run = Dzpack({"extract", archive, "Men\\MenMask.Bmp"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, big);
  run = Dzpack({"extract", archive, "men/menMask.bmp"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("no entry named men/menMask.bmp"), std::string::npos) << run.err;

  run = Dzpack({"unpack", archive, (dir_ / "unpacked").generic_string()});
  ASSERT_EQ(run.status, 0) << run.err;
  // The names come back as the game sees them, upper-cased.
  const std::map<std::string, std::string> expected = {{"EMPTY.BIN", ""},
                                                       {"LVL1/CONFIG.TXT", "line\r\n"},
                                                       {"MEN/MENMASK.BMP", big},
                                                       {"MENUBACK.BMP", "menu background"},
                                                       {"СЦЕНА/ФОН.BMP", "cyrillic"}};
  EXPECT_EQ(TreeOf(dir_ / "unpacked"), expected);
}

TEST_F(DzpackTool, UnpackRefusesNamesLeadingOutsideAndWritesTheRest) {
  const std::string archive = (dir_ / "hostile.dbi").generic_string();
  archive::ArchiveWriter writer(archive);
  const std::uint8_t byte[] = {'!'};
  for (const char* name : {"..\\escape.txt", "\\root.txt", "/rooted.txt", "C:\\drive.txt", "good\\..\\..\\climb.txt",
                           "good\\kept.txt", "top.txt"}) {
    writer.Add(name, byte);
  }
  // The archive has to be finished before the tool opens it, as the writer itself lives on to the
  // end of the test.
  writer.Finish();

  // The target lies one level below "out", so that "..\" and "good\..\..\" would both land in
  // "out" itself, where the tree comparison finds them.
  const fs::path target = dir_ / "out" / "inner";
  const ToolRun run = Dzpack({"unpack", archive, target.generic_string()});
  // A refused name makes the status 1 but does not stop the run: top.txt, added after the refused
  // ones, is still written.
  EXPECT_EQ(run.status, 1);
  for (const char* refused :
       {"..\\ESCAPE.TXT", "\\ROOT.TXT", "/ROOTED.TXT", "C:\\DRIVE.TXT", "GOOD\\..\\..\\CLIMB.TXT"}) {
    EXPECT_NE(run.err.find(std::string("\"") + refused + "\""), std::string::npos) << refused << "\n" << run.err;
  }
  const std::map<std::string, std::string> written = {{"inner/GOOD/KEPT.TXT", "!"}, {"inner/TOP.TXT", "!"}};
  EXPECT_EQ(TreeOf(dir_ / "out"), written);
  // The comparison above sees only what is under "out"; these places lie beyond it and are looked
  // up one by one.
  for (const fs::path& outside :
       {dir_ / "ESCAPE.TXT", dir_ / "CLIMB.TXT", fs::path("/ROOT.TXT"), fs::path("/ROOTED.TXT")}) {
    EXPECT_FALSE(fs::exists(outside)) << outside;
  }
}

TEST_F(DzpackTool, FailuresGoToStandardErrorWithExitStatusOne) {
  const fs::path source = dir_ / "content";
  WriteText(source / "ok.txt", "ok");
  // With its folder the stored name comes to 7 + 74 + 4 = 85 characters.
  WriteText(source / "folder" / (std::string(74, 'n') + ".bmp"), "too long a name");
  WriteText(dir_ / "truncated.dzi", std::string(100, 'x'));
  WriteText(dir_ / "truncated.dzd", "");

  // Each row holds the arguments and a piece of the message that must appear in the error output.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"list", (dir_ / "absent.dbi").generic_string()}, "File not found"},
      {{"extract", (dir_ / "absent.dbi").generic_string(), "a"}, "File not found"},
      {{"unpack", (dir_ / "truncated.dbi").generic_string(), (dir_ / "x").generic_string()}, "Read beyond end of file"},
      {{"create", (dir_ / "made.dbi").generic_string(), source.generic_string()}, std::string(74, 'n') + ".bmp"},
      {{"create", (dir_ / "made.dbi").generic_string(), (dir_ / "absent").generic_string()}, "not a folder"},
      {{"list"}, "--help"},
      {{"pack", "a", "b"}, "unknown command"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const ToolRun run = Dzpack(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // Both create rows aim at this archive. One of them had ok.txt to pack, yet neither half of an
  // archive may stay behind after the failure.
  EXPECT_FALSE(fs::exists(dir_ / "made.dzi"));
  EXPECT_FALSE(fs::exists(dir_ / "made.dzd"));

  const ToolRun help = Dzpack({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* command : {"create", "list", "extract", "unpack"}) {
    EXPECT_NE(help.out.find(std::string("dzpack ") + command), std::string::npos) << command;
  }
}

}  // namespace
