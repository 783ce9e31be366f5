/*
 * Makes the demo content by running the mkdemo binary through the shell, and reads it back for the
 * tests. Content() is the root: its first call in a process takes a file lock, rebuilds the folder
 * if a different mkdemo made it, and keeps the path in a static. OpenArchive() goes through
 * Content(), so opening an archive is enough to have the set made, and the entry, picture, line
 * and level readers work on that open archive. A failed build throws, while a missing picture or a
 * bad level line is recorded as a test failure.
 */
#include "tools/demo_content.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/system/text_encoding.h"

namespace demo {

const fs::path kMkdemo = fs::path(KORVELNA_BIN_DIR) / "mkdemo";

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

int RunMkdemo(const std::string& arguments, std::string* output) {
  fs::path log = fs::temp_directory_path() / ("mkdemo-test-" + std::to_string(::getpid()) + ".log");
  // Both output streams go to one log, so error messages reach `output` too.
  int status = std::system((Quote(kMkdemo) + " " + arguments + " > " + Quote(log) + " 2>&1").c_str());
  if (output) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    *output = text.str();
  }
  fs::remove(log);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const fs::path& Content() {
  static const fs::path folder = [] {
    av_log_set_level(AV_LOG_ERROR);
    fs::path root = fs::path(KORVELNA_BIN_DIR).parent_path() / "demo-content-test";
    fs::create_directories(root);
    int lock = ::open((root / "lock").c_str(), O_CREAT | O_RDWR, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + root.string());
    // Size and write time identify the binary, so a rebuilt mkdemo makes the folder stale.
    auto built = fs::last_write_time(kMkdemo).time_since_epoch().count();
    std::string identity = std::to_string(fs::file_size(kMkdemo)) + " " + std::to_string(built);
    std::ifstream stamp_in(root / "made-by");
    std::string stamp;
    std::getline(stamp_in, stamp);
    fs::path game = root / "game";
    if (stamp != identity || !fs::exists(game / "data1.dzi")) {
      fs::remove_all(game);
      std::string output;
      if (RunMkdemo(Quote(game), &output) != 0) throw std::runtime_error("mkdemo failed:\n" + output);
      // Written only after mkdemo returned 0: if a new binary fails, the old stamp stays and the
      // next process builds again.
      std::ofstream(root / "made-by") << identity << "\n";
    }
    ::close(lock);
    return game;
  }();
  return folder;
}

archive::TDZFile OpenArchive(const std::string& dbi) {
  archive::TDZFile file;
  file.Open((Content() / dbi).string());
  return file;
}

bool Holds(archive::TDZFile& archive, const std::string& name) {
  // Entries are matched against the upper-cased name, so callers may write it in any case.
  for (const archive::TDZEntry& e : archive.Entries)
    if (e.Name == platform::UpperCaseCp1251(name)) return true;
  return false;
}

platform::Picture LoadPicture(archive::TDZFile& archive, const std::string& name) {
  EXPECT_TRUE(Holds(archive, name)) << name;
  auto stream = archive.Extract(name);
  platform::Picture picture;
  picture.LoadFromStream(*stream);
  EXPECT_FALSE(picture.Empty()) << name;
  return picture;
}

std::vector<std::string> Lines(archive::TDZFile& archive, const std::string& name) {
  auto stream = archive.Extract(name);
  auto bytes = stream->Remaining();
  std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string Cp1251(const char* utf8) { return *platform::Utf8ToCp1251(utf8); }

std::vector<LevelObject> ReadLevel(archive::TDZFile& data, int level) {
  std::vector<LevelObject> out;
  std::vector<std::string> lines = Lines(data, "lvl" + std::to_string(level) + "\\config.txt");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    try {
      // The index is the line number, not the position in `out`, so a line that fails to parse
      // does not shift the later objects away from their frame folders.
      out.push_back({game::ParseObjectLine(lines[i]), int(i)});
    } catch (const std::exception& e) {
      ADD_FAILURE() << "level " << level << " line " << i << ": " << e.what();
    }
  }
  return out;
}

}  // namespace demo
