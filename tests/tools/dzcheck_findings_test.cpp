// dzcheck's findings, one hand-made level a finding: a small game folder that dzcheck finds
// clean, changed in one way, must give exactly the findings of its row (with their level, line
// and object) and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/list_layout.h"
#include "game_check.h"
#include "level_checks.h"
#include "platform/graphics/picture.h"
#include "support/bitmap_files.h"
#include "support/cursor_file.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

using fixture::Bmp;
using fixture::Bytes;
using fixture::SolidPicture;
using platform::TColor;

// A rectangle of the mask in screen pixels, x and y being its top left corner. A 40 x 40 region at
// (100, 100) covers (100, 100) to (139, 139), which is 1600 pixels, the form in which the warnings
// about unclaimed colours give it.
struct Region {
  int x, y, w, h;
  // The lowest byte is red and the third is blue, so 0x0000FF is red and 0x123456 is R 86, G 52, B
  // 18. The expected texts print the same number after a dollar sign.
  TColor colour;
};

// The hand-made level 1 and its folder, before a row changes them: "Bell" with a sound and
// "Cup" without, each a 40 x 40 region of the mask with six frames.
struct Level {
  // The fields are two integers, the colour, the sound, the name and the group, with "none" for no
  // sound or no group. The colour ties a line to its region: clRed is the 0x0000FF of the first
  // region and clLime the 0x00FF00 of the second.
  std::vector<std::string> lines = {"100|100|clRed|bell.wav|Bell|none|", "300|300|clLime|none|Cup|none|"};
  // A region whose colour no line names, or a line whose colour no region has, is a finding of its
  // own, so a row that changes one side must weigh the other.
  std::vector<Region> regions = {{100, 100, 40, 40, 0x0000FF}, {300, 300, 40, 40, 0x00FF00}};
  // A click on white finds nothing, which is why white can fill the mask without any object
  // claiming it.
  TColor mask_background = platform::kWhite;
  // Runs once the level is in the folder, before the archives are written.
  std::function<void(fixture::GameFolder&)> change_folder = [](fixture::GameFolder&) {};
};

// Builds the folder in a fixed order: the default entries and loose files first, then the row's
// change, then the archives. The change can therefore replace or remove anything put in before it,
// and what it does to archive entries still reaches the archives.
fixture::GameFolder Write(const Level& level) {
  fixture::GameFolder folder;
  std::string config;
  // With no lines at all the text stays empty, and that is how the "description empty" row gets an
  // entry that exists but holds nothing.
  for (const std::string& line : level.lines) config += line + "\r\n";
  folder.AddLevel(1, config);
  // The background covers the whole 1024 x 768 mask, so it has to be painted before the regions or
  // it would wipe them out.
  folder.PaintMaskRegion(1, 0, 0, 1024, 768, level.mask_background);
  for (const Region& r : level.regions) folder.PaintMaskRegion(1, r.x, r.y, r.w, r.h, r.colour);
  for (std::size_t i = 0; i < level.lines.size(); ++i)
    folder.AddFrames(1, static_cast<int>(i), 40, 40, platform::RGB(250, 250, 0));
  folder.Dir().WriteFile("sound/bell.wav", fixture::ToneWav(200, 1000));
  folder.Dir().WriteFile("sound/d1.wav", fixture::ToneWav(300, 500));
  folder.Dir().WriteFile("han.cur", fixture::MonochromeCursorFile(4, 4));
  level.change_folder(folder);
  folder.WriteArchives();
  return folder;
}

// Level 1 with the menu and every loose file, as dzcheck reads them.
std::vector<std::string> FindingsOf(const fixture::GameFolder& folder) {
  // Only level 1 is made by Write, so the check is held to it.
  dzcheck::CheckOptions options;
  options.first_level = options.last_level = 1;
  const dzcheck::CheckResult result = dzcheck::CheckGame(folder.Path(), options);
  // EXPECT and not ASSERT, since GoogleTest's ASSERT macros return without a value and cannot
  // stand in a function that returns one.
  EXPECT_FALSE(result.not_a_game.has_value());
  std::vector<std::string> lines;
  // The lines keep the order in which the findings are listed, and the rows compare in that order.
  // A finding without a level, such as one about the menu or a film, gets no prefix; the level
  // music is one of these, though its text names level 1.
  for (const dzcheck::Finding& f : result.findings.All())
    lines.push_back((f.level ? "level " + std::to_string(*f.level) + ": " : "") + dzcheck::FindingLine(f));
  return lines;
}

using Change = std::function<void(Level&)>;

// Replaces lines and regions together, so that a row can decide whether a second finding follows.
// "Colour missing from the mask" leaves out the red region and expects one error; "colour
// mistyped" keeps it and expects a warning as well, for 1600 red pixels no object claims. The
// arguments are copied into the closure because it runs long after this call has returned.
Change Lines(std::vector<std::string> lines, std::vector<Region> regions) {
  return [=](Level& level) {
    level.lines = lines;
    level.regions = regions;
  };
}
// Leaves the two default lines as they are, so the regions given need to keep red for Bell and
// lime for Cup unless a missing colour is wanted.
Change Regions(std::vector<Region> regions) {
  return [=](Level& level) { level.regions = regions; };
}
// Sets the one change the level holds and does not add to an earlier one: a row that needs several
// changes to the folder makes them inside a single function.
Change Folder(std::function<void(fixture::GameFolder&)> change) {
  return [=](Level& level) { level.change_folder = change; };
}
// The path is relative to the game folder and uses forward slashes, while dzcheck's findings print
// the same file with a backslash.
Change LooseFile(std::string file, std::vector<std::uint8_t> bytes) {
  return Folder([=](fixture::GameFolder& f) { f.Dir().WriteFile(file, bytes); });
}
// A loose file whose bytes are made when the row runs (FFmpeg's encoders make some).
Change LooseFileMade(std::string file, std::function<std::vector<std::uint8_t>()> make) {
  return Folder([=](fixture::GameFolder& f) { f.Dir().WriteFile(file, make()); });
}
// Removing a file that is not there raises no error. A mistyped name would leave the folder clean,
// and the row would then fail because its expected finding does not come.
Change NoLooseFile(std::string file) {
  return Folder([=](fixture::GameFolder& f) { std::filesystem::remove(f.Path() + "/" + file); });
}
// The fixture's menu mask with one region painted over.
Change MenuMaskWithout(platform::Point region) {
  // Paints white over a patch 50 pixels wide and 20 high at the top edge of the mask, centred on
  // the point's x. The rest of the menu mask stays, so the row loses one region and expects one
  // finding.
  return Folder([=](fixture::GameFolder& f) {
    platform::Picture mask = fixture::MenuMaskPicture();
    mask.FillRect(platform::Rect{region.x - 25, 0, 50, 20}, platform::kWhite);
    f.AddMenuEntry("men\\menMask.bmp", Bmp(mask));
  });
}
// The fixture's scroll mask with the rectangle painted white.
Change ScrollMaskWithout(platform::Rect rect) {
  return Folder([=](fixture::GameFolder& f) {
    // The mask is as large as the scroll's strip on the screen, x 0 to 617 and y 618 to 767, so
    // row y of the mask lies at screen row 618 + y. Its three parts fill the width: 40 for the
    // opening control, 538 for the body and 40 for the closing control make 618.
    platform::Picture mask = SolidPicture(618, 150, platform::kWhite);
    mask.FillRect(platform::Rect{0, 0, 40, 150}, fixture::kOpenControl);
    mask.FillRect(platform::Rect{40, 0, 538, 150}, fixture::kScrollBody);
    mask.FillRect(platform::Rect{578, 0, 40, 150}, fixture::kCloseControl);
    // Painted last, over the finished mask. With the rectangle {40, 60, 538, 90} the body keeps
    // its rows 0 to 59, which are the screen rows 618 to 677, and both controls stay whole.
    mask.FillRect(rect, platform::kWhite);
    f.AddMenuEntry("svitok\\mask.bmp", Bmp(mask));
  });
}

// One set of bytes serves for pictures, sounds, a film and the cursor: the rows that use it expect
// the reader of each kind to refuse it, not to report a missing file.
const std::vector<std::uint8_t> kJunk = Bytes("XXthis is no picture, sound or film at all");

// These two repeat the default regions of Level, and the two lines below repeat its default lines,
// so that a row can keep one object and change the other. They must change together with Level, or
// the kept object would no longer match.
const Region kBell{100, 100, 40, 40, 0x0000FF};
const Region kCup{300, 300, 40, 40, 0x00FF00};
const std::string kBellLine = "100|100|clRed|bell.wav|Bell|none|";
const std::string kCupLine = "300|300|clLime|none|Cup|none|";
// The parentheses matter: they make 60 letters W, while braces would make a string of two
// characters. How wide the name is depends on the list's font, so the expected text takes the
// width from {wide}.
const std::string kTooWideName(60, 'W');

// 37 objects, each a 20 x 20 region of a colour of its own with its frames; the 37th is
// not painted, since the game never reads it.
Change ThirtySevenObjects() {
  return [](Level& level) {
    level.lines.clear();
    level.regions.clear();
    for (int i = 0; i < 37; ++i) {
      // Green runs from 10 for the first object to 190 for the 37th, which fits a byte and gives
      // each object a different colour. Two objects of one colour without a group would bring a
      // warning about sharing.
      const TColor colour = platform::RGB(10, static_cast<std::uint8_t>(5 * i + 10), 200);
      // The colour goes in as a plain decimal number, a form the colour field takes besides names
      // such as clRed and hexadecimal with a dollar sign.
      level.lines.push_back("0|0|" + std::to_string(colour) + "|none|O" + std::to_string(i + 1) + "|none|");
      // Twenty regions stand in a row, 40 pixels apart: i = 19 is at (760, 100) and i = 20 at (0,
      // 140). The last one painted, i = 35, ends at y 159, far above the scroll's strip at y 618,
      // so no region brings a warning of its own.
      if (i < 36) level.regions.push_back({40 * (i % 20), 100 + 40 * (i / 20), 20, 20, colour});
    }
  };
}

// One row of the table. The change is applied to a fresh default Level, and expected holds the
// full findings in dzcheck's order; an empty list means the folder must still be clean.
struct FindingCase {
  std::string name;
  Change change;
  // "level N: " for a level's findings, then the line dzcheck prints; "{game}" is the folder,
  // "{caption_bottom}" the caption band's last row, "{wide}" the too wide name's width.
  std::vector<std::string> expected;
};

// Lets GoogleTest show a row by its name in its messages; without it the row would be printed as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const FindingCase& row) { return out << row.name; }

// The table is built when the tests are registered, before any of them runs, so a row only
// describes its change and leaves the work on files to closures. A level left without objects is
// expected to give just the error about its description: the mask's colours, which nobody claims
// then, are not reported on top.
std::vector<FindingCase> Cases() {
  // Expected for music that is there but cannot be decoded, 5000 letters x in its row. The closing
  // film's row expects a similar text without the number.
  const std::string not_found =
      "296 - The media file cannot be played: it is damaged, or its format or compression is not one this device "
      "plays.";
  // The same words serve an object's sound and the completion sound, but the first is a warning,
  // as the object can still be found, and the second an error.
  const std::string undecodable = "The sound cannot be played: its file is damaged or is not a WAV sound.";
  const std::string too_long = "The sound cannot be played: it lasts more than the 5 minutes a sound may last.";
  // A function and not the bytes themselves, so that the encoder runs within the row that needs
  // it. If the encoder gives nothing, value() throws there and fails that row, and the table is
  // still built.
  const auto mp3_in_wav = [] { return fixture::EncodedToneWav(fixture::kMp3InWav, 300, 1000).value(); };
  return {
      {"clean level", [](Level&) {}, {}},
      {"clean level, its mask run-length compressed and its scene at 16 bits",
       Folder([](fixture::GameFolder& f) {
         f.CompressMasks();
         fixture::BitmapFile scene;
         scene.width = 1024;
         scene.height = 768;
         scene.bits = 16;
         // Two bytes a pixel. A row of 1024 pixels takes 2048 bytes, a multiple of four, so the
         // bitmap needs no padding at the end of its rows.
         scene.pixels.assign(std::size_t{1024} * 768 * 2, 0x42);
         f.AddLevelEntry("lvl1\\BG.bmp", scene.Bytes());
       }),
       {}},
      // Errors.
      {"colour missing from the mask",
       Lines({"100|100|clBlue|bell.wav|Bell|none|", kCupLine}, {kCup}),
       {"level 1: lvl1\\config.txt:1: error: \"Bell\": its colour $FF0000 (R 0, G 0, B 255) is nowhere in "
        "lvl1\\mask.bmp on the screen: it can never be found"}},
      {"colour mistyped",
       Lines({"100|100|$0000FE|bell.wav|Bell|none|", kCupLine}, {kBell, kCup}),
       {"level 1: lvl1\\config.txt:1: error: \"Bell\": its colour $0000FE (R 254, G 0, B 0) is nowhere in "
        "lvl1\\mask.bmp on the screen: it can never be found",
        "level 1: lvl1\\mask.bmp: warning: colour $0000FF (R 255, G 0, B 0) covers 1600 pixels from (100, 100) to "
        "(139, 139) and no object claims it: a click there finds nothing (meant for line 1, \"Bell\", whose colour "
        "is not in the mask?)"}},
      {"red and blue the other way round",
       Lines({"100|100|$FF0000|bell.wav|Bell|none|", kCupLine}, {kBell, kCup}),
       {"level 1: lvl1\\config.txt:1: error: \"Bell\": its colour $FF0000 (R 0, G 0, B 255) is nowhere in "
        "lvl1\\mask.bmp on the screen: it can never be found (the mask has $0000FF (R 255, G 0, B 0): red and blue "
        "the other way round?)",
        "level 1: lvl1\\mask.bmp: warning: colour $0000FF (R 255, G 0, B 0) covers 1600 pixels from (100, 100) to "
        "(139, 139) and no object claims it: a click there finds nothing (meant for line 1, \"Bell\", whose colour "
        "is not in the mask?)"}},
      {"system colour",
       Lines({"100|100|clBtnFace|bell.wav|Bell|none|", kCupLine}, {kCup}),
       {"level 1: lvl1\\config.txt:1: error: \"Bell\": its colour $FF00000F is no colour a pixel can have (a system "
        "colour, clNone or clDefault): it can never be found"}},
      {"white object",
       Lines({"100|100|clWhite|bell.wav|Bell|none|", kCupLine}, {kCup}),
       {"level 1: lvl1\\config.txt:1: error: \"Bell\": its colour is white $FFFFFF (R 255, G 255, B 255), where a "
        "click finds nothing: it can never be found"}},
      {"line that is no object",
       Lines({kBellLine, "abc|300|clLime|none|Cup|none|"}, {kBell}),
       {"level 1: lvl1\\config.txt:2: error: 'abc' is not a valid integer value: the objects from this line on are "
        "not played"}},
      {"first line that is no object",
       Lines({"100|x|clRed|bell.wav|Bell|none|", kCupLine}, {kCup}),
       {"level 1: lvl1\\config.txt:1: error: 'x' is not a valid integer value: the level has no objects and can "
        "never be completed"}},
      {"description missing",
       Folder([](fixture::GameFolder& f) { f.RemoveLevelEntry("lvl1\\config.txt"); }),
       {"level 1: lvl1\\config.txt: error: not in the level archive: the level has no objects and can never be "
        "completed"}},
      {"description empty",
       Lines({}, {kBell, kCup}),
       {"level 1: lvl1\\config.txt: error: the entry is empty: the level has no objects and can never be "
        "completed"}},
      {"more than 36 objects",
       ThirtySevenObjects(),
       {"level 1: lvl1\\config.txt:37: error: a level holds 36 objects: this line is not played"}},
      {"background missing",
       Folder([](fixture::GameFolder& f) { f.RemoveLevelEntry("lvl1\\BG.bmp"); }),
       {"level 1: lvl1\\BG.bmp: error: not in the level archive: the scene shows nothing"}},
      {"background undecodable",
       Folder([](fixture::GameFolder& f) { f.AddLevelEntry("lvl1\\BG.bmp", kJunk); }),
       {"level 1: lvl1\\BG.bmp: error: Bitmap image is not valid: the scene shows nothing"}},
      {"background of the wrong size",
       Folder([](fixture::GameFolder& f) {
         f.AddLevelEntry("lvl1\\BG.bmp", Bmp(SolidPicture(800, 600, fixture::kSceneColor)));
       }),
       {"level 1: lvl1\\BG.bmp: error: 800 x 600 pixels, not the screen's 1024 x 768"}},
      {"mask missing",
       Folder([](fixture::GameFolder& f) { f.RemoveLevelEntry("lvl1\\mask.bmp"); }),
       {"level 1: lvl1\\mask.bmp: error: not in the level archive: no object of the level can be found"}},
      {"mask of the wrong size",
       Folder([](fixture::GameFolder& f) {
         // Only the height differs from the screen's. Both regions are painted where they normally
         // are, and Cup's ends at y 339, well inside the 600 rows, so the size is the one thing to
         // report.
         platform::Picture mask = SolidPicture(1024, 600, platform::kWhite);
         mask.FillRect(platform::Rect{100, 100, 40, 40}, kBell.colour);
         mask.FillRect(platform::Rect{300, 300, 40, 40}, kCup.colour);
         f.SetMask(1, std::move(mask));
       }),
       {"level 1: lvl1\\mask.bmp: error: 1024 x 600 pixels, not the screen's 1024 x 768"}},
      {"scroll frame missing",
       Folder([](fixture::GameFolder& f) { f.RemoveMenuEntry("svitok\\5.bmp"); }),
       {"svitok\\5.bmp: error: not in the menu archive"}},
      {"scroll mask undecodable",
       Folder([](fixture::GameFolder& f) { f.AddMenuEntry("svitok\\mask.bmp", kJunk); }),
       {"svitok\\mask.bmp: error: Bitmap image is not valid: the scroll takes no click"}},
      {"level music missing",
       NoLooseFile("sound/Forest.mp3"),
       {"sound\\Forest.mp3: error: the music of level 1 cannot be played: Cannot open file "
        "\"{game}/sound/Forest.mp3\". No such file or directory"}},
      {"level music unplayable",
       LooseFile("sound/Forest.mp3", std::vector<std::uint8_t>(5000, 'x')),
       {"sound\\Forest.mp3: error: the music of level 1 cannot be played: " + not_found}},
      {"completion sound missing",
       NoLooseFile("sound/d1.wav"),
       {"level 1: sound\\d1.wav: error: the level's completion sound: Cannot open file \"{game}/sound/d1.wav\". No "
        "such file or directory"}},
      {"completion sound unplayable",
       LooseFile("sound/d1.wav", kJunk),
       {"level 1: sound\\d1.wav: error: the level's completion sound: " + undecodable}},
      {"menu picture missing",
       Folder([](fixture::GameFolder& f) { f.RemoveMenuEntry("fire2\\7.bmp"); }),
       {"fire2\\7.bmp: error: not in the menu archive"}},
      {"menu picture undecodable",
       Folder([](fixture::GameFolder& f) { f.AddMenuEntry("menuBack.bmp", kJunk); }),
       {"menuBack.bmp: error: Bitmap image is not valid"}},
      {"menu mask without new game",
       MenuMaskWithout(fixture::kMenuNewGame),
       {"men\\menMask.bmp: error: no new game region, in colour $000000 (R 0, G 0, B 0), on the screen: no game "
        "can be started"}},
      {"menu mask without exit",
       MenuMaskWithout(fixture::kMenuExit),
       {"men\\menMask.bmp: error: no exit region, in colour $008080 (R 128, G 128, B 0), on the screen: the menu "
        "cannot end the program"}},
      {"menu mask without load",
       MenuMaskWithout(fixture::kMenuLoad),
       {"men\\menMask.bmp: error: no load region, in colour $808080 (R 128, G 128, B 128), on the screen: the load "
        "panel never opens"}},
      {"menu mask without save",
       MenuMaskWithout(fixture::kMenuSave),
       {"men\\menMask.bmp: error: no save region, in colour $000080 (R 128, G 0, B 0), on the screen: the save "
        "panel never opens"}},
      {"menu mask without confirm",
       MenuMaskWithout(fixture::kMenuConfirm),
       {"men\\menMask.bmp: error: no confirm region, in colour $4080FF (R 255, G 128, B 64), on the screen: no slot "
        "can be saved or loaded with a click"}},
      {"opening film missing",
       NoLooseFile("Start_1.avi"),
       {"Start_1.avi: error: The media file was not found. Check its name and its folder."}},
      {"closing film unplayable",
       LooseFile("final_1.avi", kJunk),
       {"final_1.avi: error: The media file cannot be played: it is damaged, or its format or compression is not "
        "one this device plays."}},
      {"cursor missing", NoLooseFile("han.cur"), {"han.cur: error: missing: the default arrow shows in its place"}},
      {"cursor unreadable",
       LooseFile("han.cur", kJunk),
       {"han.cur: error: not a cursor the game can read: the default arrow shows in its place"}},
      {"menu music missing",
       NoLooseFile("sound/MENU.mp3"),
       {"sound\\MENU.mp3: error: Cannot open file \"{game}/sound/MENU.mp3\". No such file or directory"}},
      // Warnings.
      {"object under the scroll",
       Regions({kBell, {100, 650, 40, 40, kCup.colour}}),
       {"level 1: lvl1\\config.txt:2: warning: \"Cup\": 100% of its region lies under the scroll's strip (x 0 to "
        "617, y 618 to 767), which the unrolled scroll covers"}},
      {"object under the caption",
       Regions({kBell, {500, 0, 40, 8, kCup.colour}}),
       {"level 1: lvl1\\config.txt:2: warning: \"Cup\": 100% of its region lies in the caption band (y 0 to "
        "{caption_bottom}), where the name of each object found flashes and is wiped"}},
      {"object too small to click",
       Regions({kBell, {300, 300, 3, 3, kCup.colour}}),
       {"level 1: lvl1\\config.txt:2: warning: \"Cup\": its region in lvl1\\mask.bmp is 9 pixels, too small to "
        "click"}},
      {"two objects of one colour",
       Lines({kBellLine, "300|300|clRed|none|Cup|none|"}, {kBell}),
       {"level 1: lvl1\\config.txt:2: warning: \"Cup\": it shares its colour $0000FF (R 255, G 0, B 0) with line 1 "
        "(\"Bell\"), which is not of its group: one click finds both"}},
      {"one colour for a group",
       Lines({"100|100|clRed|bell.wav|Bell|pair|", "300|300|clRed|none|Cup|pair|"}, {kBell}),
       {}},
      {"colour no object claims",
       Regions({kBell, kCup, {600, 200, 30, 30, 0x123456}}),
       {"level 1: lvl1\\mask.bmp: warning: colour $123456 (R 86, G 52, B 18) covers 900 pixels from (600, 200) to "
        "(629, 229) and no object claims it: a click there finds nothing"}},
      {"background and large regions of the mask",
       [](Level& level) {
         // Neither the black background nor the unclaimed region of 300 x 200, which is 60000
         // pixels, may bring a warning, while 900 unclaimed pixels do in the row above: a large
         // area counts as scenery and not as an object whose line is wrong.
         level.mask_background = platform::kBlack;
         level.regions.push_back({600, 400, 300, 200, 0x123456});
       },
       {}},
      {"frames missing",
       Folder([](fixture::GameFolder& f) {
         f.RemoveLevelEntry("lvl1\\0\\3.bmp");
         f.RemoveLevelEntry("lvl1\\0\\4.bmp");
       }),
       {"level 1: lvl1\\config.txt:1: warning: \"Bell\": its animation frames lvl1\\0\\3.bmp, lvl1\\0\\4.bmp are "
        "not in the level archive: its find shows nothing there"}},
      {"frame undecodable",
       Folder([](fixture::GameFolder& f) { f.AddLevelEntry("lvl1\\1\\2.bmp", kJunk); }),
       {"level 1: lvl1\\config.txt:2: warning: \"Cup\": its animation frame lvl1\\1\\2.bmp (Bitmap image is not "
        "valid) cannot be shown: the game reports it when the object is found"}},
      {"object sound missing",
       NoLooseFile("sound/bell.wav"),
       {"level 1: lvl1\\config.txt:1: warning: \"Bell\": its sound sound\\bell.wav: Cannot open file "
        "\"{game}/sound/bell.wav\". No such file or directory"}},
      {"object sound unplayable",
       LooseFile("sound/bell.wav", kJunk),
       {"level 1: lvl1\\config.txt:1: warning: \"Bell\": its sound sound\\bell.wav: " + undecodable}},
      {"object and completion sounds in MP3 within a WAV",
       [=](Level& level) {
         // Both sounds change at once, so the row covers the object's sound and the completion
         // sound together. The closures copy the encoder function, since they run after Cases has
         // returned and its local variables are gone.
         level.change_folder = [=](fixture::GameFolder& f) {
           f.Dir().WriteFile("sound/bell.wav", mp3_in_wav());
           f.Dir().WriteFile("sound/d1.wav", mp3_in_wav());
         };
       },
       {}},
      {"object sound in MP3 within a WAV, its frames zero",
       LooseFileMade("sound/bell.wav", [=] { return fixture::WithSoundZeroed(mp3_in_wav()); }),
       {"level 1: lvl1\\config.txt:1: warning: \"Bell\": its sound sound\\bell.wav: " + undecodable}},
      {"object sound in a codec no decoder knows",
       LooseFileMade("sound/bell.wav",
                     [] {
                       return fixture::RiffWave({0x4242, 1, 8000, 1000, 1, 0}, Bytes("sound"));
                     }),
       {"level 1: lvl1\\config.txt:1: warning: \"Bell\": its sound sound\\bell.wav: " + undecodable}},
      {"completion sound of more than five minutes",
       LooseFileMade("sound/d1.wav", [] { return fixture::SilentLowRateMp3Wav(4200); }),
       {"level 1: sound\\d1.wav: error: the level's completion sound: " + too_long}},
      // The open parchment ends at y 677, above the first line of names (670 to 684).
      {"list too long for the scroll",
       ScrollMaskWithout(platform::Rect{40, 60, 538, 90}),
       {"level 1: lvl1\\config.txt:1: warning: \"Bell\": the list of names runs below the open scroll, which ends "
        "at y 677: this name and 1 after it are not seen"}},
      {"name too wide for the list",
       Lines({"100|100|clRed|bell.wav|" + kTooWideName + "|none|", kCupLine}, {kBell, kCup}),
       {"level 1: lvl1\\config.txt:1: warning: \"" + kTooWideName +
        "\": its name takes {wide} pixels on the scroll's list, more than a line's 540: it runs past the scroll's "
        "edge"}},
      {"scroll without its opening control",
       ScrollMaskWithout(platform::Rect{0, 0, 40, 150}),
       {"svitok\\mask.bmp: warning: no opening control, in colour $FF8000 (R 0, G 128, B 255), on the screen: the "
        "scroll never unrolls and the list of names is never seen"}},
      {"scroll without its closing control",
       ScrollMaskWithout(platform::Rect{578, 0, 40, 150}),
       {"svitok\\mask.bmp: warning: no closing control, in colour $80FF00 (R 0, G 255, B 128), on the screen: an "
        "unrolled scroll can never be rolled up again"}},
  };
}

// Fills in what is known only when the row runs: the folder's path and two measures that depend on
// fonts. A text without placeholders comes back unchanged.
std::string Expanded(std::string text, const std::string& game) {
  // The caption band starts at y 0, so its last row is its height less one: a band 30 high ends at
  // y 29. The name is measured with a space after it, because the width dzcheck reports includes
  // one.
  const std::pair<std::string, std::string> fields[] = {
      {"{game}", game},
      {"{caption_bottom}", std::to_string(dzcheck::CaptionBand().height - 1)},
      {"{wide}", std::to_string(platform::Picture::TextExtent(kTooWideName + " ", game::ListFont()).width)},
  };
  // Replaces each placeholder wherever it stands, searching again from the start after each
  // replacement. A value must not contain its own placeholder, or the search would find it again
  // without end.
  for (const auto& [field, value] : fields)
    for (std::size_t at; (at = text.find(field)) != std::string::npos;) text.replace(at, field.size(), value);
  return text;
}

class DzcheckFindings : public testing::TestWithParam<FindingCase> {};

// Applies the row's change to the level, writes the folder and compares dzcheck's findings with
// the row's. The folder must stay alive until the expected lines are filled in, since their {game}
// is its path.
TEST_P(DzcheckFindings, NameTheirLevelLineAndObjectAndNothingElse) {
  const FindingCase& row = GetParam();
  Level level;
  row.change(level);
  const fixture::GameFolder folder = Write(level);
  std::vector<std::string> expected;
  for (const std::string& line : row.expected) expected.push_back(Expanded(line, folder.Path()));
  // Compares the whole lists, so an extra finding, a missing one or another order fails the row
  // just as a wrong text does.
  EXPECT_EQ(FindingsOf(folder), expected);
}

// GoogleTest takes only letters, digits and underscores in a test's name and wants each name once.
// "Colour missing from the mask" becomes Colour_missing_from_the_mask, so two rows must differ in
// more than their spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, DzcheckFindings, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FindingCase>& info) {
                           std::string name;
                           // The cast is needed because isalnum is undefined for a negative char,
                           // which a letter outside ASCII could be.
                           for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// Apart from the table, since a port's FFmpeg may have no GSM encoder to write the file with.
TEST(DzcheckSounds, AGsmSoundIsOneTheGamePlays) {
  // Empty when the encoder is not there. The test is then skipped and not failed, as nothing has
  // been learnt about how the game plays such a sound.
  const std::optional<std::vector<std::uint8_t>> gsm = fixture::EncodedToneWav(fixture::kGsmInWav, 300, 500);
  if (!gsm) GTEST_SKIP() << "the FFmpeg linked has no libgsm_ms encoder to write the file with";
  Level level;
  // Capturing by reference is enough here, unlike in the table: Write calls the function while gsm
  // is still in scope.
  level.change_folder = [&](fixture::GameFolder& f) { f.Dir().WriteFile("sound/bell.wav", *gsm); };
  // The folder Write returns is a temporary that lives to the end of the whole expression, so its
  // files are still there while dzcheck reads them.
  EXPECT_EQ(FindingsOf(Write(level)), std::vector<std::string>{});
}

}  // namespace
