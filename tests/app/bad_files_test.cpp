// A catalogue of damaged game folders made from the demo content. Each row damages one file,
// starts the real game on the headless desktop and plays a short way: the menu, a new game,
// every find of level 1, the change to level 2 and a find there, back to the menu, a load from
// a slot, and the last level's end with its closing film. The row says what the player is told
// (every error box, in order, each once) and how far the game gets; no row may crash, hang or
// change a save slot. It also says what dzcheck finds in the same folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <set>
#include <tuple>

#include "../../tools/mkdemo/menu_layout.h"
#include "game/game_screen.h"
#include "game_check.h"
#include "menu/menu_screen.h"
#include "platform/system/memory_stream.h"
#include "platform/system/string_list.h"
#include "state/game_state.h"
#include "support/demo_folder.h"
#include "support/mask_points.h"
#include "support/test_system.h"

namespace {

using fixture::DemoFolder;
using Bytes = std::vector<std::uint8_t>;
using Damage = std::function<void(const DemoFolder&)>;

// ---- damage, one file at a time ----

Damage Missing(std::string file) {
  // The name is captured by value: a catalogue row keeps this function and runs it long after the
  // call that made it has returned.
  return [file](const DemoFolder& f) { f.Remove(file); };
}
// The file stays in the folder with no bytes in it, so it can be found but holds nothing to read.
// The menu index rows show the difference: "File not found" when it is missing, "is not in the
// archive" when it is empty.
Damage Empty(std::string file) {
  return [file](const DemoFolder& f) { f.Replace(file, {}); };
}
// The first `keep` bytes, or with a negative count all but the last -keep.
Bytes Cut(Bytes bytes, long keep) {
  // Cutting 100 bytes with keep 30 leaves 30, and with keep -10 leaves 100 - 10 = 90. A negative
  // count must not go beyond the size, as the unsigned subtraction would wrap to a huge length; a
  // positive count beyond the size pads with zero bytes instead of cutting.
  bytes.resize(keep >= 0 ? std::size_t(keep) : bytes.size() - std::size_t(-keep));
  return bytes;
}
Damage Truncated(std::string file, long keep) {
  // The bytes are read when the damage runs, not when the row is built, since a row exists before
  // its test has made a folder.
  return [file, keep](const DemoFolder& f) { f.Replace(file, Cut(fixture::ReadBytes(f.PathOf(file)), keep)); };
}
// `with` written over the file's bytes from `at` on.
Bytes Patch(Bytes bytes, std::size_t at, const std::string& with) {
  // The length stays as it was, so everything behind the patch keeps its offset. The copy does not
  // grow the buffer: at + with.size() must stay within it. Writing "JUNK" at 8 changes bytes 8 to
  // 11 and no others.
  std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}
Damage Patched(std::string file, std::size_t at, std::string with) {
  return [=](const DemoFolder& f) { f.Replace(file, Patch(fixture::ReadBytes(f.PathOf(file)), at, with)); };
}
// Swaps the whole content for the given text, for damage that depends on what the file says rather
// than on where it is cut, such as a save whose level is not a number.
Damage Text(std::string file, std::string text) {
  return [=](const DemoFolder& f) { f.Replace(file, Bytes(text.begin(), text.end())); };
}

// The archive is named without an extension ("menu", "data1") and the entry with backslashes, as
// the index spells it.
Damage EntryMissing(std::string archive, std::string entry) {
  return [=](const DemoFolder& f) { f.RemoveEntry(archive, entry); };
}
// The entry stays listed, so looking it up works and only reading it fails. The rows therefore
// expect "Read beyond end of file" and not "is not in the archive".
Damage EntryPastTheData(std::string archive, std::string entry) {
  return [=](const DemoFolder& f) { f.PointPastTheData(archive, entry); };
}
// A listed entry without bytes is a case of its own beside a missing and an unreadable one: the
// rows expect the game to say "is empty" and dzcheck to say "the entry is empty".
Damage EntryEmpty(std::string archive, std::string entry) {
  return [=](const DemoFolder& f) { f.ReplaceEntry(archive, entry, {}); };
}
Damage EntryTruncated(std::string archive, std::string entry, long keep) {
  return [=](const DemoFolder& f) { f.ReplaceEntry(archive, entry, Cut(f.Entry(archive, entry), keep)); };
}
// The offset counts from the entry's own first byte, not from the archive's. In a BMP, byte 0
// begins the "BM" mark, the width is at 18 and the height at 22, which is why the giant header's
// eight bytes go in at 18.
Damage EntryPatched(std::string archive, std::string entry, std::size_t at, std::string with) {
  return [=](const DemoFolder& f) { f.ReplaceEntry(archive, entry, Patch(f.Entry(archive, entry), at, with)); };
}
// The width and height fields of a BMP's header, saying 60000 x 60000 pixels.
std::string GiantHeader() { return std::string("\x60\xEA\x00\x00\x60\xEA\x00\x00", 8); }

// The sound of the first object of level 1, as its description names it.
std::string FirstSoundOfLevelOne(const DemoFolder& f) {
  // The name comes from the folder's own description, so the damaged file is the one that the
  // first find will really ask for.
  const Bytes config = f.Entry("data1", "lvl1\\config.txt");
  platform::MemoryStream stream;
  stream.Write(config.data(), config.size());
  // Writing moves the stream's position to its end. Without this rewind there would be no lines
  // left to read, and at(0) below would throw.
  stream.Seek(0);
  return "sound/" + game::ParseObjectLine(platform::LoadLines(stream).at(0)).SoundFile;
}
// Takes a maker of damage instead of a damage, because the file name is known only once there is a
// folder to read it from. With the demo content, FirstSound(Missing) ends up running
// Missing("sound/ptica.wav").
Damage FirstSound(std::function<Damage(std::string)> damage) {
  return [damage](const DemoFolder& f) { damage(FirstSoundOfLevelOne(f))(f); };
}

// ---- findings counted in the content ----

// Findings whose figures are read from the undamaged folder: the demo's masks are drawn anew by
// each build, and the pixels of a region differ between processors (mkdemo's floating point,
// cairo's rasterising), so no figure of one machine's run holds everywhere.
using CountedFindings = std::function<std::vector<std::string>(const DemoFolder&)>;

// Element i is the description's line i + 1, as the messages count lines from 1. The folder must
// still be undamaged for the lines to be the content's own.
std::vector<std::string> DescriptionLines(const DemoFolder& f, const std::string& description) {
  const Bytes bytes = f.Entry("data1", description);
  platform::MemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.Seek(0);
  return platform::LoadLines(stream);
}

// The corners start inside out, left and top at the largest int and right and bottom at -1, so the
// first pixel met sets all four without a special case. The corners are inclusive pixel positions.
struct ColourRegion {
  platform::TColor colour;
  int pixels = 0;
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};

// Goes through the whole mask once for each call. Two matching pixels at (4, 2) and (7, 3) give
// pixels 2, left 4, top 2, right 7 and bottom 3. A colour that does not occur leaves the count at
// 0 and the corners at their starting values.
ColourRegion RegionOf(const platform::Picture& mask, platform::TColor colour) {
  ColourRegion region{colour};
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      if (mask.Pixel(x, y) == colour) {
        ++region.pixels;
        region.left = std::min(region.left, x), region.right = std::max(region.right, x);
        region.top = std::min(region.top, y), region.bottom = std::max(region.bottom, y);
      }
  return region;
}

// This must match dzcheck's wording to the letter, as findings are compared as whole lines. With
// channels up to 255 the text takes 29 characters, well within the buffer.
std::string ColourText(platform::TColor c) {
  char text[64];
  std::snprintf(text, sizeof text, "$%06X (R %d, G %d, B %d)", c, platform::RedOf(c), platform::GreenOf(c),
                platform::BlueOf(c));
  return text;
}

// The colours of a level's mask that its description names after the first line: what dzcheck
// reports once the description is cut within that line. The first ten in reading order of where
// they lie are named with their regions, the rest summed up.
CountedFindings StraysAfterTheFirstLine(int level) {
  // Only the level number is captured. The figures are worked out when the test calls this with
  // its folder, which has to happen before the row's damage cuts the description.
  return [level](const DemoFolder& f) {
    const std::string lvl = "lvl" + std::to_string(level);
    const std::vector<std::string> lines = DescriptionLines(f, lvl + "\\config.txt");
    const Bytes mask_bytes = f.Entry("data1", lvl + "\\mask.bmp");
    platform::Picture mask;
    mask.LoadFromBytes(mask_bytes.data(), mask_bytes.size());
    // The cut description still holds its first object's mask colour, so this one colour stays
    // claimed and must not be expected among the strays.
    const platform::TColor first = game::ParseObjectLine(lines.at(0)).MaskColor;
    // A set, because several objects may name the same mask colour and dzcheck is expected to
    // report a colour once, with all its pixels.
    std::set<platform::TColor> colours;
    for (std::size_t i = 1; i < lines.size(); ++i) colours.insert(game::ParseObjectLine(lines[i]).MaskColor);
    // Needed when a later line repeats the first line's colour: the first object still claims it,
    // so it is no stray. When no line repeats it, this changes nothing.
    colours.erase(first);
    std::vector<ColourRegion> strays;
    for (platform::TColor colour : colours) strays.push_back(RegionOf(mask, colour));
    // The set gave the colours by value; this puts them by top row, then left edge. A region
    // starting at (60, 5) comes after one at (40, 5) and before one at (0, 6). The colour settles
    // a tie, so the order is the same on each run, which decides which ten are named.
    std::sort(strays.begin(), strays.end(), [](const ColourRegion& a, const ColourRegion& b) {
      return std::tie(a.top, a.left, a.colour) < std::tie(b.top, b.left, b.colour);
    });
    const std::string file = lvl + "\\mask.bmp: warning: ";
    std::vector<std::string> findings;
    int more_pixels = 0;
    for (std::size_t i = 0; i < strays.size(); ++i) {
      const ColourRegion& r = strays[i];
      // The places 0 to 9 get a line each; from the eleventh on only the pixels are added up for
      // the closing line.
      if (i >= 10) {
        more_pixels += r.pixels;
        continue;
      }
      findings.push_back(file + "colour " + ColourText(r.colour) + " covers " + std::to_string(r.pixels) +
                         " pixels from (" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") to (" +
                         std::to_string(r.right) + ", " + std::to_string(r.bottom) +
                         ") and no object claims it: a click there finds nothing");
    }
    // With 13 strays, ten lines come first and then one saying "3 more colours that no object
    // claims cover" and the sum. With exactly 11 the remainder is one, hence the singular wording.
    // With ten or fewer there is no closing line.
    if (strays.size() > 10)
      findings.push_back(file + std::to_string(strays.size() - 10) + " more colour" +
                         (strays.size() == 11 ? " that no object claims covers " : "s that no object claims cover ") +
                         std::to_string(more_pixels) + " pixels");
    return findings;
  };
}

// ---- the short play ----

std::string ClickIn(const mkdemo::Box& box, int dy = -1) {
  // The click goes to the middle of the box across. The default dy of -1 means the middle down as
  // well, while 0 or more counts from the top edge: a box at y 200 with h 40 is clicked at 220, or
  // at 210 with dy 10.
  return "click " + std::to_string(box.x + box.w / 2) + " " + std::to_string(dy < 0 ? box.y + box.h / 2 : box.y + dy);
}

// The longest the short play may take in virtual time: a hang shows as a play that ends by
// this bound instead of by its own steps.
constexpr std::uint64_t kVirtualTimeBound = 10 * 60 * 1000;

// Plays by script and notes a step only once the game's own state shows that it was reached. Each
// action goes through Do, which closes error boxes afterwards and does nothing once the game has
// ended or the time is up, so a broken game makes the remaining checks fail instead of holding up
// the test.
class ShortPlay {
 public:
  // Keeps a reference only, so the game must outlive the play.
  explicit ShortPlay(fixture::Game& game) : game_(game) {}

  // Runs the play; returns the steps it got through, " > " between them.
  std::string Run() {
    // Start-up can already raise error boxes, and a box left open would stand between the play and
    // the menu. They are closed before the first look at which screen is on top.
    game_.Start();
    Settle();
    // Without a menu there is nothing to click. The play ends here with an empty text, which no
    // row expects.
    if (!Showing("Form2")) return Steps();
    Step("menu");
    Do("wait 1200");
    Do(ClickIn(mkdemo::kNewGameButton));
    Do("wait 1100");
    // Both the screen and the level are asked, as the click may have done nothing. Without the
    // menu's mask the menu stays on top, this whole part is skipped, and the row reads "menu >
    // level 15 > ending".
    if (Showing("Form1") && state::CurrentLevel == 1) {
      Step("level 1");
      if (FindAll(1)) Step("level 2");
      // The level is asked again instead of relying on FindAll's answer, because that also depends
      // on the screen and the fade. A level 2 without objects or mask is reached but gives no
      // find, so this step is missing from its row.
      if (state::CurrentLevel == 2 && FindOne()) Step("a find on level 2");
      // Esc is pressed whether or not anything was found, since a level with nothing to find can
      // be left in no other way the play knows.
      Do("key esc");
      Do("wait 1100");
    }
    if (!Showing("Form2")) return Steps();
    // Slot 3 holds a game at level 2.
    Do(ClickIn(mkdemo::kLoadButton));
    Do("wait 1000");
    // Rows count from 0, so three row heights down is the top of slot 3's row, and 10 more pixels
    // put the click inside it.
    Do(ClickIn(mkdemo::kListBox, 3 * menu::kListRowHeight + 10));
    Do(ClickIn(mkdemo::kConfirmButton));
    Do("wait 1100");
    // The level alone would prove nothing here, as it may still be 2 from the first part of the
    // play. That the game screen is on top again is what tells a load from a click without effect.
    if (Showing("Form1") && state::CurrentLevel == 2) {
      Step("slot 3 loaded");
      Do("key esc");
      Do("wait 1100");
    }
    // The last level, to its closing film and back to the menu.
    Do("debug-show-game 15");
    if (Showing("Form1") && state::CurrentLevel == 15) {
      Step("level 15");
      // FindAll answers true for level 15 once CurrentLevel is 16, which is kGameFinished. The
      // ending counts only if the menu is back on top as well.
      if (FindAll(15) && Showing("Form2")) Step("ending");
    }
    return Steps();
  }

  // Every error box the player saw, in order: the message, and the file it names beneath it.
  std::vector<std::string> Reports() const {
    // The two logs run side by side: files[i] belongs to messages[i] and is empty when the box
    // names no file. "File not found" with a file becomes "File not found [path]"; a message
    // without one stays as it is.
    std::vector<std::string> reports;
    const auto& messages = game_.session.App().Errors().Log();
    const auto& files = game_.session.App().Errors().Files();
    for (std::size_t i = 0; i < messages.size(); ++i)
      reports.push_back(files[i].empty() ? messages[i] : messages[i] + " [" + files[i] + "]");
    return reports;
  }

  // Set only when Do turns an action down. A last action that itself runs past the bound, with
  // none after it, does not count as a time-out.
  bool TimedOut() const { return timed_out_; }

 private:
  void Do(const std::string& line) {
    // Asked before anything else, so that no input is sent to a game that has already closed.
    if (game_.session.App().Terminated()) return;
    // The bound is 600000 ms, and an action starting at exactly that time still runs. After it the
    // clock no longer moves on through this method, so later actions are turned down too and the
    // play runs out quickly.
    if (game_.session.desktop.NowMs() > kVirtualTimeBound) {
      timed_out_ = true;
      return;
    }
    game_.Do(line);
    // Boxes raised by the action are closed at once, so that the next click reaches the screen and
    // not a box. They stay in the log that Reports reads.
    Settle();
  }
  // Closes every error box, as a player presses Enter on each.
  void Settle() {
    // The limit of 50 keeps a box that comes back after each Enter from looping for good. The key
    // goes straight to the game, because going through Do would call this method again.
    for (int i = 0; i < 50 && game_.session.App().Errors().Showing(); ++i) game_.Do("key enter");
  }
  // Only the topmost form counts, so a screen covered by another is not showing. There may be no
  // form at all, and a game that has ended shows none even if one is still listed.
  bool Showing(const char* form) const {
    const platform::Form* top = game_.session.App().Forms().Top();
    return top && top->Name() == form && !game_.session.App().Terminated();
  }
  // Clicks every object of the level shown; true once the next level has come (or the game
  // has ended, after the last).
  bool FindAll(int level) {
    // The level is part of the loop's condition because the objects and the mask belong to the
    // level shown. Once the last find changes the level, going on would click places of the next
    // one.
    for (int i = 0; i < game::ObjectCount && state::CurrentLevel == level; ++i) {
      if (game::LevelObjects[i].Found) continue;
      const auto point = fixture::PointOf(game::SceneMask, game::LevelObjects[i].MaskColor);
      // An object whose colour has no pixel in the mask cannot be clicked. With the mask missing
      // that holds for each object, so no click is made and the level stays.
      if (!point) continue;
      Do("click " + std::to_string(point->x) + " " + std::to_string(point->y));
      Do("wait 600");
    }
    // The change of level may come some time after the last find, so up to 20 further waits of
    // 1000 are allowed. A level that cannot be completed uses them all and then fails the next
    // line.
    for (int waited = 0; state::CurrentLevel == level && waited < 20 && !timed_out_; ++waited) Do("wait 1000");
    if (state::CurrentLevel != level + 1) return false;
    // Time for the new screen to settle. Levels before 15 must then show the game screen with no
    // fade under way; after level 15 that screen is not expected, and the caller looks for the
    // menu instead.
    Do("wait 1600");
    return level == 15 || (Showing("Form1") && game::FadeStep == 0);
  }
  // Clicks the first object that has a place in the mask and answers for that one alone: if the
  // click finds nothing, no other object is tried. Without objects or without a mask the answer is
  // false.
  bool FindOne() {
    for (int i = 0; i < game::ObjectCount; ++i) {
      const auto point = fixture::PointOf(game::SceneMask, game::LevelObjects[i].MaskColor);
      if (!point) continue;
      Do("click " + std::to_string(point->x) + " " + std::to_string(point->y));
      Do("wait 600");
      return game::LevelObjects[i].Found;
    }
    return false;
  }
  void Step(const std::string& step) { steps_.push_back(step); }
  std::string Steps() const {
    std::string text;
    // The separator goes before each step but the first, so "menu" and "level 1" give "menu >
    // level 1", and no steps give an empty text.
    for (const std::string& step : steps_) text += (text.empty() ? "" : " > ") + step;
    return text;
  }

  fixture::Game& game_;
  std::vector<std::string> steps_;
  // Once true it stays true for the rest of the play.
  bool timed_out_ = false;
};

// ---- the catalogue ----

struct BadFile {
  // Also the source of the test's name, so two rows must still differ after everything but letters
  // and digits has become "_".
  std::string name;
  // Runs once in each of the two tests, each time on a fresh demo folder.
  Damage damage;
  // Every report, in order; "{game}" stands for the game folder.
  std::vector<std::string> reports;
  // Compared as a whole with the text ShortPlay::Run returns, so a row fails when the game gets
  // further than it says, not only when it falls short.
  std::string reached;
  // What dzcheck finds in the damaged folder (among its findings, each as it prints it);
  // none, here and in `counted`, for a row it must find clean.
  std::vector<std::string> findings;
  // Findings whose figures come from the content, counted in the undamaged folder.
  CountedFindings counted = nullptr;
};

// Lets the test library print a row by its name when a test fails, instead of dumping the bytes of
// the structure.
std::ostream& operator<<(std::ostream& out, const BadFile& row) { return out << row.name; }

// Every step of the short play.
const std::string kAll = "menu > level 1 > level 2 > a find on level 2 > slot 3 loaded > level 15 > ending";

// The rows are made before any test has a folder, so they hold functions and the "{game}" mark in
// place of bytes and paths.
std::vector<BadFile> Catalogue() {
  const std::string kBM = "XX";  // where a picture's "BM" should be
  // The counts in a row hang together. The menu archive has 231 menu pictures, 16 scroll pictures
  // and the scroll's mask, 248 in all, so empty data gives one named entry and "247 more". With
  // the data cut, 90 + 17 = 107 fail: one named and "106 more". A change to the demo's pictures
  // means working these out again.
  return {
      // Without the menu's pictures its mask has no regions: only the game's own ways in
      // (here the last level shown at once) lead past the menu.
      {"menu index missing",
       Missing("menu.dzi"),
       {"Cannot load the menu's 231 pictures: File not found [{game}/menu.dzi]"},
       "menu > level 15 > ending",
       {"menu.dzi: error: File not found: the menu and the scroll show none of their pictures"}},
      {"menu index empty",
       Empty("menu.dzi"),
       {"Cannot load 231 of the menu's 231 pictures; the first: fire1\\1.bmp is not in the archive [{game}/menu.dzd]"},
       "menu > level 15 > ending",
       {"menu.dzi: error: the archive holds no entries: the menu and the scroll show none of their pictures"}},
      {"menu index truncated",
       Truncated("menu.dzi", 92 * 100 + 40),
       {"Cannot load the menu's 231 pictures: Read beyond end of file [{game}/menu.dzi]",
        "Cannot load 16 of 16 entries; the first: svitok\\0.bmp is not in the archive [{game}/menu.dzd]",
        "svitok\\mask.bmp is not in the archive [{game}/menu.dzd]"},
       "menu > level 15 > ending",
       {"menu.dzi: error: Read beyond end of file: the menu shows none of its pictures",
        "svitok\\0.bmp: error: the menu archive holds none of the scroll's pictures (svitok\\0.bmp to svitok\\15.bmp "
        "and svitok\\mask.bmp): no level shows its scroll or its list of names"}},
      {"menu index corrupt",
       EntryPastTheData("menu", "men\\menMask.bmp"),
       {"Cannot load 1 of the menu's 231 pictures; the first: men\\menMask.bmp: Read beyond end of file "
        "[{game}/menu.dzd]"},
       "menu > level 15 > ending",
       {"menu.dzd: error: Read beyond end of file: men\\menMask.bmp cannot be read"}},
      {"menu data missing",
       Missing("menu.dzd"),
       {"Cannot load the menu's 231 pictures: File not found [{game}/menu.dzd]"},
       "menu > level 15 > ending",
       {"menu.dzd: error: File not found: the menu and the scroll show none of their pictures"}},
      {"menu data empty",
       Empty("menu.dzd"),
       {"Cannot load 231 of the menu's 231 pictures; the first: fire1\\1.bmp: Read beyond end of file "
        "[{game}/menu.dzd]",
        "Cannot load 16 of 16 entries; the first: svitok\\0.bmp: Read beyond end of file [{game}/menu.dzd]"},
       "menu > level 15 > ending",
       {"menu.dzd: error: Read beyond end of file: fire1\\1.bmp cannot be read; 247 more entries cannot be read "
        "either"}},
      {"menu data truncated",
       Truncated("menu.dzd", 5000000),
       {"Cannot load 90 of the menu's 231 pictures; the first: fire4\\7.bmp: Read beyond end of file [{game}/menu.dzd]",
        "Cannot load 16 of 16 entries; the first: svitok\\0.bmp: Read beyond end of file [{game}/menu.dzd]"},
       "menu > level 15 > ending",
       {"menu.dzd: error: Read beyond end of file: fire4\\7.bmp cannot be read; 106 more entries cannot be read "
        "either"}},
      {"menu data corrupt",
       Patched("menu.dzd", 0, kBM),
       {"Cannot load 1 of the menu's 231 pictures; the first: fire1\\1.bmp: Bitmap image is not valid "
        "[{game}/menu.dzd]"},
       kAll,
       {"fire1\\1.bmp: error: Bitmap image is not valid"}},
      // Without the level archive the game screen shows, with nothing to find; Esc leads back.
      {"level index missing",
       Missing("data1.dzi"),
       {"File not found [{game}/data1.dzi]"},
       "menu > level 1 > slot 3 loaded > level 15",
       {"data1.dzi: error: File not found: no level can be played"}},
      {"level index empty",
       Empty("data1.dzi"),
       {"The level archive holds no entries: no level can be played [{game}/data1.dzi]"},
       "menu > level 1 > slot 3 loaded > level 15",
       {"data1.dzi: error: the archive holds no entries: no level can be played"}},
      {"level index truncated",
       Truncated("data1.dzi", 92 * 40 + 10),
       {"Read beyond end of file [{game}/data1.dzi]",
        "Cannot load 3 of 3 entries; the first: lvl2\\config.txt is not in the archive: the level has no objects "
        "[{game}/data1.dzd]",
        "Cannot load 3 of 3 entries; the first: lvl15\\config.txt is not in the archive: the level has no objects "
        "[{game}/data1.dzd]"},
       "menu > level 1 > level 2 > slot 3 loaded > level 15",
       {"data1.dzi: error: Read beyond end of file",
        "lvl2\\config.txt: error: the level archive holds nothing of level 2 (no description, background or mask): it "
        "can never be completed",
        "lvl15\\config.txt: error: the level archive holds nothing of level 15 (no description, background or mask): "
        "it can never be completed"}},
      {"level index corrupt",
       EntryPastTheData("data1", "lvl2\\BG.bmp"),
       {"lvl2\\BG.bmp: Read beyond end of file [{game}/data1.dzd]"},
       kAll,
       {"data1.dzd: error: Read beyond end of file: lvl2\\BG.bmp cannot be read"}},
      {"level data missing",
       Missing("data1.dzd"),
       {"File not found [{game}/data1.dzd]"},
       "menu > level 1 > slot 3 loaded > level 15",
       {"data1.dzd: error: File not found: no level can be played"}},
      {"level data empty",
       Empty("data1.dzd"),
       {"Cannot load 3 of 3 entries; the first: lvl1\\config.txt: Read beyond end of file [{game}/data1.dzd]"},
       "menu > level 1 > slot 3 loaded > level 15",
       {"data1.dzd: error: Read beyond end of file: lvl1\\config.txt cannot be read; 44 more entries cannot be read "
        "either"}},
      {"level data truncated",
       Truncated("data1.dzd", 9000000),
       {"Cannot load 3 of 3 entries; the first: lvl15\\config.txt: Read beyond end of file [{game}/data1.dzd]"},
       "menu > level 1 > level 2 > a find on level 2 > slot 3 loaded > level 15",
       {"data1.dzd: error: Read beyond end of file: lvl3\\BG.bmp cannot be read; 97 more entries cannot be read "
        "either"}},
      {"level data corrupt",
       Patched("data1.dzd", 0, kBM),
       {"'XX7' is not a valid integer value [lvl1\\config.txt, line 1 ({game}/data1.dbi)]"},
       "menu > level 1 > slot 3 loaded > level 15 > ending",
       {"lvl1\\config.txt:1: error: 'XX7' is not a valid integer value: the level has no objects and can never be "
        "completed"}},
      {"level description missing",
       EntryMissing("data1", "lvl2\\config.txt"),
       {"lvl2\\config.txt is not in the archive: the level has no objects [{game}/data1.dzd]"},
       "menu > level 1 > level 2 > slot 3 loaded > level 15 > ending",
       {"lvl2\\config.txt: error: not in the level archive: the level has no objects and can never be completed"}},
      {"level description empty",
       EntryEmpty("data1", "lvl2\\config.txt"),
       {"lvl2\\config.txt is empty: the level has no objects [{game}/data1.dzd]"},
       "menu > level 1 > level 2 > slot 3 loaded > level 15 > ending",
       {"lvl2\\config.txt: error: the entry is empty: the level has no objects and can never be completed"}},
      // A description cut short is a level with fewer objects: nothing tells it from a whole one.
      {"level description truncated",
       EntryTruncated("data1", "lvl2\\config.txt", 30),
       {},
       kAll,
       {},
       StraysAfterTheFirstLine(2)},
      {"level description corrupt",
       EntryPatched("data1", "lvl2\\config.txt", 0, "?"),
       {"'?09' is not a valid integer value [lvl2\\config.txt, line 1 ({game}/data1.dbi)]"},
       "menu > level 1 > level 2 > slot 3 loaded > level 15 > ending",
       {"lvl2\\config.txt:1: error: '?09' is not a valid integer value: the level has no objects and can never be "
        "completed"}},
      {"background missing",
       EntryMissing("data1", "lvl2\\BG.bmp"),
       {"lvl2\\BG.bmp is not in the archive [{game}/data1.dzd]"},
       kAll,
       {"lvl2\\BG.bmp: error: not in the level archive: the scene shows nothing"}},
      {"background empty",
       EntryEmpty("data1", "lvl2\\BG.bmp"),
       {"lvl2\\BG.bmp is empty [{game}/data1.dzd]"},
       kAll,
       {"lvl2\\BG.bmp: error: the entry is empty: the scene shows nothing"}},
      {"background truncated",
       EntryTruncated("data1", "lvl2\\BG.bmp", 100000),
       {"lvl2\\BG.bmp: Bitmap image is not valid [{game}/data1.dzd]"},
       kAll,
       {"lvl2\\BG.bmp: error: Bitmap image is not valid: the scene shows nothing"}},
      {"background corrupt",
       EntryPatched("data1", "lvl2\\BG.bmp", 0, kBM),
       {"lvl2\\BG.bmp: Bitmap image is not valid [{game}/data1.dzd]"},
       kAll,
       {"lvl2\\BG.bmp: error: Bitmap image is not valid: the scene shows nothing"}},
      // Refused by the picture decoder's header limits before anything is allocated.
      {"background with a giant header",
       EntryPatched("data1", "lvl2\\BG.bmp", 18, GiantHeader()),
       {"lvl2\\BG.bmp: Bitmap image is not valid [{game}/data1.dzd]"},
       kAll,
       {"lvl2\\BG.bmp: error: Bitmap image is not valid: the scene shows nothing"}},
      // Without its mask a level shows but no click finds anything.
      {"mask missing",
       EntryMissing("data1", "lvl2\\mask.bmp"),
       {"lvl2\\mask.bmp is not in the archive [{game}/data1.dzd]"},
       "menu > level 1 > level 2 > slot 3 loaded > level 15 > ending",
       {"lvl2\\mask.bmp: error: not in the level archive: no object of the level can be found"}},
      {"mask truncated",
       EntryTruncated("data1", "lvl2\\mask.bmp", 100000),
       {"lvl2\\mask.bmp: Bitmap image is not valid [{game}/data1.dzd]"},
       "menu > level 1 > level 2 > slot 3 loaded > level 15 > ending",
       {"lvl2\\mask.bmp: error: Bitmap image is not valid: no object of the level can be found"}},
      {"mask corrupt",
       EntryPatched("data1", "lvl2\\mask.bmp", 0, kBM),
       {"lvl2\\mask.bmp: Bitmap image is not valid [{game}/data1.dzd]"},
       "menu > level 1 > level 2 > slot 3 loaded > level 15 > ending",
       {"lvl2\\mask.bmp: error: Bitmap image is not valid: no object of the level can be found"}},
      // A missing frame is a find without that picture, as content may leave an object
      // unanimated; a broken one is reported once a level.
      {"frame missing",
       EntryMissing("data1", "lvl1\\0\\3.bmp"),
       {},
       kAll,
       {"lvl1\\config.txt:1: warning: \"Ромашка \": its animation frame lvl1\\0\\3.bmp is not in the level "
        "archive: its find shows nothing there"}},
      {"frame empty",
       EntryEmpty("data1", "lvl1\\0\\3.bmp"),
       {"lvl1\\0\\3.bmp is empty [{game}/data1.dzd]"},
       kAll,
       {"lvl1\\config.txt:1: warning: \"Ромашка \": its animation frame lvl1\\0\\3.bmp (the entry is empty) cannot "
        "be shown: the game reports it when the object is found"}},
      {"frame truncated",
       EntryTruncated("data1", "lvl1\\0\\3.bmp", 100),
       {"lvl1\\0\\3.bmp: Bitmap image is not valid [{game}/data1.dzd]"},
       kAll,
       {"lvl1\\config.txt:1: warning: \"Ромашка \": its animation frame lvl1\\0\\3.bmp (Bitmap image is not valid) "
        "cannot be shown: the game reports it when the object is found"}},
      {"frame corrupt",
       EntryPatched("data1", "lvl1\\0\\3.bmp", 0, kBM),
       {"lvl1\\0\\3.bmp: Bitmap image is not valid [{game}/data1.dzd]"},
       kAll,
       {"lvl1\\config.txt:1: warning: \"Ромашка \": its animation frame lvl1\\0\\3.bmp (Bitmap image is not valid) "
        "cannot be shown: the game reports it when the object is found"}},
      {"scroll picture missing",
       EntryMissing("menu", "svitok\\5.bmp"),
       {"svitok\\5.bmp is not in the archive [{game}/menu.dzd]"},
       kAll,
       {"svitok\\5.bmp: error: not in the menu archive"}},
      {"scroll picture truncated",
       EntryTruncated("menu", "svitok\\5.bmp", 1000),
       {"svitok\\5.bmp: Bitmap image is not valid [{game}/menu.dzd]"},
       kAll,
       {"svitok\\5.bmp: error: Bitmap image is not valid"}},
      {"scroll picture corrupt",
       EntryPatched("menu", "svitok\\5.bmp", 0, kBM),
       {"svitok\\5.bmp: Bitmap image is not valid [{game}/menu.dzd]"},
       kAll,
       {"svitok\\5.bmp: error: Bitmap image is not valid"}},
      {"scroll mask corrupt",
       EntryPatched("menu", "svitok\\mask.bmp", 0, kBM),
       {"svitok\\mask.bmp: Bitmap image is not valid [{game}/menu.dzd]"},
       kAll,
       {"svitok\\mask.bmp: error: Bitmap image is not valid: the scroll takes no click"}},
      {"menu mask missing",
       EntryMissing("menu", "men\\menMask.bmp"),
       {"Cannot load 1 of the menu's 231 pictures; the first: men\\menMask.bmp is not in the archive "
        "[{game}/menu.dzd]"},
       "menu > level 15 > ending",
       {"men\\menMask.bmp: error: not in the menu archive"}},
      {"menu mask truncated",
       EntryTruncated("menu", "men\\menMask.bmp", 1000),
       {"Cannot load 1 of the menu's 231 pictures; the first: men\\menMask.bmp: Bitmap image is not valid "
        "[{game}/menu.dzd]"},
       "menu > level 15 > ending",
       {"men\\menMask.bmp: error: Bitmap image is not valid"}},
      {"menu background corrupt",
       EntryPatched("menu", "menuBack.bmp", 0, kBM),
       {"Cannot load 1 of the menu's 231 pictures; the first: menuBack.bmp: Bitmap image is not valid "
        "[{game}/menu.dzd]"},
       kAll,
       {"menuBack.bmp: error: Bitmap image is not valid"}},
      {"menu fire frame empty",
       EntryEmpty("menu", "fire2\\7.bmp"),
       {"Cannot load 1 of the menu's 231 pictures; the first: fire2\\7.bmp is empty [{game}/menu.dzd]"},
       kAll,
       {"fire2\\7.bmp: error: the entry is empty"}},
      // A cursor that cannot be loaded is not reported: the default arrow shows.
      {"cursor missing",
       Missing("han.cur"),
       {},
       kAll,
       {"han.cur: error: missing: the default arrow shows in its place"}},
      {"cursor empty",
       Empty("han.cur"),
       {},
       kAll,
       {"han.cur: error: not a cursor the game can read: the default arrow shows in its place"}},
      {"cursor truncated",
       Truncated("han.cur", 30),
       {},
       kAll,
       {"han.cur: error: not a cursor the game can read: the default arrow shows in its place"}},
      {"cursor corrupt",
       Patched("han.cur", 0, "\xFF\xFF\xFF\xFF"),
       {},
       kAll,
       {"han.cur: error: not a cursor the game can read: the default arrow shows in its place"}},
      {"menu music missing",
       Missing("sound/MENU.mp3"),
       {"Cannot open file \"{game}/sound/MENU.mp3\". No such file or directory"},
       kAll,
       {"sound\\MENU.mp3: error: Cannot open file \"{game}/sound/MENU.mp3\". No such file or directory"}},
      {"level music empty",
       Empty("sound/Forest.mp3"),
       {"296 - The media file cannot be played: it is damaged, or its format or compression is not one this device "
        "plays. [{game}/sound/Forest.mp3]"},
       kAll,
       {"sound\\Forest.mp3: error: the music of levels 1 to 5 cannot be played: 296 - The media file cannot be played: "
        "it is damaged, or its format or compression is not one this device plays."}},
      // Music, sounds and films cut short play what they hold.
      {"level music truncated", Truncated("sound/Forest.mp3", 300), {}, kAll, {}},
      {"level music corrupt",
       Text("sound/Forest.mp3", std::string(5000, 'x')),
       {"296 - The media file cannot be played: it is damaged, or its format or compression is not one this device "
        "plays. [{game}/sound/Forest.mp3]"},
       kAll,
       {"sound\\Forest.mp3: error: the music of levels 1 to 5 cannot be played: 296 - The media file cannot be played: "
        "it is damaged, or its format or compression is not one this device plays."}},
      {"object sound missing",
       FirstSound(Missing),
       {"Cannot open file \"{game}/sound/ptica.wav\". No such file or directory"},
       kAll,
       {"lvl1\\config.txt:1: warning: \"Ромашка \": its sound sound\\ptica.wav: Cannot open file "
        "\"{game}/sound/ptica.wav\". No such file or directory; 3 more objects name it"}},
      {"object sound empty",
       FirstSound(Empty),
       {"The sound cannot be played: its file is damaged or is not a WAV sound. [{game}/sound/ptica.wav]"},
       kAll,
       {"lvl1\\config.txt:1: warning: \"Ромашка \": its sound sound\\ptica.wav: The sound cannot be played: its "
        "file is damaged or is not a WAV sound.; 3 more objects name it"}},
      {"object sound truncated",
       FirstSound([](std::string f) { return Truncated(f, 30); }),
       {"The sound cannot be played: its file is damaged or is not a WAV sound. [{game}/sound/ptica.wav]"},
       kAll,
       {"lvl1\\config.txt:1: warning: \"Ромашка \": its sound sound\\ptica.wav: The sound cannot be played: its "
        "file is damaged or is not a WAV sound.; 3 more objects name it"}},
      {"object sound corrupt",
       FirstSound([](std::string f) { return Patched(f, 0, "JUNK"); }),
       {"The sound cannot be played: its file is damaged or is not a WAV sound. [{game}/sound/ptica.wav]"},
       kAll,
       {"lvl1\\config.txt:1: warning: \"Ромашка \": its sound sound\\ptica.wav: The sound cannot be played: its "
        "file is damaged or is not a WAV sound.; 3 more objects name it"}},
      {"level-complete sound missing",
       Missing("sound/d1.wav"),
       {"Cannot open file \"{game}/sound/d1.wav\". No such file or directory"},
       kAll,
       {"sound\\d1.wav: error: the level's completion sound: Cannot open file \"{game}/sound/d1.wav\". No such file or "
        "directory"}},
      {"level-complete sound corrupt",
       Patched("sound/d1.wav", 8, "JUNK"),
       {"The sound cannot be played: its file is damaged or is not a WAV sound. [{game}/sound/d1.wav]"},
       kAll,
       {"sound\\d1.wav: error: the level's completion sound: The sound cannot be played: its file is damaged or is not "
        "a WAV sound."}},
      {"opening film missing",
       Missing("Start_1.avi"),
       {"The media file was not found. Check its name and its folder. [{game}/Start_1.avi]"},
       kAll,
       {"Start_1.avi: error: The media file was not found. Check its name and its folder."}},
      {"opening film empty",
       Empty("Start_1.avi"),
       {"The media file cannot be played: it is damaged, or its format or compression is not one this device plays. "
        "[{game}/Start_1.avi]"},
       kAll,
       {"Start_1.avi: error: The media file cannot be played: it is damaged, or its format or compression is not one "
        "this device plays."}},
      {"opening film truncated", Truncated("Start_1.avi", 20000), {}, kAll, {}},
      {"opening film corrupt", Patched("Start_1.avi", 0, "JUNK"), {}, kAll, {}},
      {"closing film missing",
       Missing("final_1.avi"),
       {"The media file was not found. Check its name and its folder. [{game}/final_1.avi]"},
       kAll,
       {"final_1.avi: error: The media file was not found. Check its name and its folder."}},
      {"closing film truncated", Truncated("final_1.avi", 20000), {}, kAll, {}},
      // Slot 3 holds the save the play loads; a slot without a file is an empty row.
      {"slot missing", Missing("slot3"), {}, "menu > level 1 > level 2 > a find on level 2 > level 15 > ending", {}},
      {"slot empty",
       Empty("slot3"),
       {"List index out of bounds (0) [{game}/slot3]", "List index out of bounds (1) [{game}/slot3]"},
       "menu > level 1 > level 2 > a find on level 2 > level 15 > ending",
       {}},
      {"slot truncated",
       Text("slot3", "16.12.20"),
       {"List index out of bounds (1) [{game}/slot3]"},
       "menu > level 1 > level 2 > a find on level 2 > level 15 > ending",
       {}},
      {"slot corrupt",
       Text("slot3", "16.12.2026\r\n\x01\xFEx\r\n1\r\n"),
       {"'\x01\xD1\x8E"
        "x' is not a valid integer value [{game}/slot3]"},
       "menu > level 1 > level 2 > a find on level 2 > level 15 > ending",
       {}},
  };
}

// Holds no state: each test makes its own folder, so rows cannot affect each other. The rows run
// under the name Catalogue/BadFiles, the plain test at the end under BadFiles.
class BadFiles : public testing::TestWithParam<BadFile> {};

std::string Expanded(std::string text, const std::string& game) {
  // Each round replaces the six characters of "{game}" and searches from the start again, until
  // none is left. The folder's path must not hold "{game}" itself, or the loop would not end.
  for (std::size_t at; (at = text.find("{game}")) != std::string::npos;) text.replace(at, 6, game);
  return text;
}

// Runs the damaged folder through the whole play and compares four things: the time, the reports,
// the steps and the save slots.
TEST_P(BadFiles, AreReportedOnceNamingTheFileAndTheGameGoesOnWhereItCan) {
  const BadFile& row = GetParam();
  DemoFolder folder;
  // A save at level 2 with nothing found, and one at level 1 that no step touches.
  folder.Replace("slot3", fixture::Bytes("16.12.2026\r\n2\r\n"));
  // No step of the play picks slot 0, so a change to it shows that the game wrote where it was not
  // asked to.
  folder.Replace("slot0", fixture::Bytes("15.12.2026\r\n1\r\n1\r\n2\r\n"));
  // Must come after the saves are put in place, or the rows that damage slot 3 would have their
  // damage overwritten, and before the game is made, so that it finds the folder already damaged.
  row.damage(folder);
  fixture::Game game(folder.Path());
  const std::string user_data = *fixture::Environment(fixture::kUserDataVariable);
  // Taken after the damage, so a slot row compares the damaged save with itself: the game may
  // report it but must neither mend nor remove it.
  const auto slots_before = fixture::SlotFiles(folder.Path(), user_data);

  ShortPlay play(game);
  const std::string reached = play.Run();

  // An expectation and not an assertion: the checks below still run after a time-out and show how
  // far the play came and what was reported.
  EXPECT_FALSE(play.TimedOut()) << "the play ran past " << kVirtualTimeBound << " ms of virtual time";
  std::vector<std::string> expected;
  for (const std::string& report : row.reports) expected.push_back(Expanded(report, folder.Path()));
  // The lists are compared whole, so a report too many, a repeated one or a different order fails
  // just like a missing one.
  EXPECT_EQ(play.Reports(), expected);
  EXPECT_EQ(reached, row.reached);
  // Holds for each row, however far the play got.
  EXPECT_EQ(fixture::SlotFiles(folder.Path(), user_data), slots_before);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BadFiles, testing::ValuesIn(Catalogue()),
                         [](const testing::TestParamInfo<BadFile>& info) {
                           std::string name;
                           // The test library accepts only letters, digits and "_" in these names,
                           // so "level-complete sound missing" becomes
                           // level_complete_sound_missing. The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// dzcheck reads the same damaged folder as the game and names the damage; a row it finds
// clean (the game plays what is left, or the file is a save and no content) gives nothing.
TEST_P(BadFiles, AreNamedByDzcheck) {
  const BadFile& row = GetParam();
  DemoFolder folder;
  // A copy, since the counted findings are added to it and the row itself is constant.
  std::vector<std::string> expected = row.findings;
  if (row.counted) {
    // Must run before the damage below: afterwards the cut description no longer names the colours
    // that are to be counted.
    const std::vector<std::string> counted = row.counted(folder);
    // Without this, a row with counted findings only would end up with an empty list and be
    // checked as a clean one, hiding that the content no longer fits it.
    ASSERT_FALSE(counted.empty()) << "the content holds nothing for this row to find";
    expected.insert(expected.end(), counted.begin(), counted.end());
  }
  row.damage(folder);
  const dzcheck::CheckResult result = dzcheck::CheckGame(folder.Path(), dzcheck::CheckOptions{});
  // The damaged folder must still pass for a game, as otherwise the findings say nothing about the
  // damage. The reason is read only when the check fails, which is when it is present.
  ASSERT_FALSE(result.not_a_game) << *result.not_a_game;
  std::vector<std::string> found;
  // Turned into the printed lines, so that the rows can hold the text just as a user sees it.
  for (const dzcheck::Finding& finding : result.findings.All()) found.push_back(dzcheck::FindingLine(finding));
  // A row without findings demands that dzcheck reports nothing at all. Comparing with an empty
  // list, rather than asking for emptiness, prints the unexpected lines when it fails.
  if (expected.empty()) {
    EXPECT_EQ(found, std::vector<std::string>{});
  }
  // Here further findings are allowed, as one damage may lead to others; each expected line must
  // be there in full, in any order.
  for (const std::string& finding : expected) EXPECT_THAT(found, testing::Contains(Expanded(finding, folder.Path())));
}

// The measure for all the rows: when this fails, the cause lies in the demo content, the game or
// the play itself, and failing rows say little about their damage.
TEST(BadFiles, TheUndamagedDemoFolderPlaysTheWholeShortWayWithoutAReport) {
  DemoFolder folder;
  // The play loads slot 3, so the save has to be there for the step "slot 3 loaded" that kAll
  // contains.
  folder.Replace("slot3", fixture::Bytes("16.12.2026\r\n2\r\n"));
  fixture::Game game(folder.Path());
  ShortPlay play(game);
  EXPECT_EQ(play.Run(), kAll);
  EXPECT_EQ(play.Reports(), std::vector<std::string>{});
}

}  // namespace
