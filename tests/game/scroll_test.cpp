// The scroll: its motion, the clicks it takes, and the list of names it shows open.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_screen.h"
#include "game/screen_level.h"
#include "state/game_state.h"

namespace {

using fixture::Game;
using fixture::GameFolder;
using platform::Rect;
using platform::TColor;
using screen::ObjectSpec;

// Points of the fixture's scroll mask with nothing under them in the scene's mask.
const char* const kOpenScroll = "click 20 640";
// This point lies on the closing control and x 20 on the opening one.
const char* const kCloseScroll = "click 600 640";

// The strip as the fixture's frame n shows it over the plain scene, without a list.
platform::Picture SceneWithScrollFrame(int n) {
  platform::Picture picture = fixture::SolidPicture(1024, 768, fixture::kSceneColor);
  // The parchment grows by 38 pixels a frame, from 40 at frame 0 to 572 at frame 14. The last
  // frame breaks the pattern: it fills the strip's 618 pixels, where the formula would give 610.
  picture.FillRect(Rect{0, screen::kScrollTop, n == 15 ? 618 : 40 + n * 38, 150}, fixture::kParchment);
  return picture;
}

// Entries on the first line, each where the one before it ends.
std::vector<screen::ListEntry> FirstLine(const std::vector<std::pair<std::string, TColor>>& entries) {
  std::vector<screen::ListEntry> out;
  int x = screen::kListLeft;
  for (const auto& [name, color] : entries) {
    out.push_back({name, x, screen::kListTop, color});
    // The width includes the blank after the name. Nothing wraps here, so the entries passed in
    // must fit on one line.
    x += platform::Picture::TextWidth(name + " ", screen::ListFont());
  }
  return out;
}

// A name somewhere harmless: its region lies away from the scroll and is never clicked.
ObjectSpec Named(const std::string& name, const std::string& key = "none") {
  ObjectSpec object;
  // Objects made here share one region and one mask colour, which does no harm as long as only
  // their names matter.
  object.region = Rect{900, 10, 10, 10};
  object.mask = 0x123456;
  object.name = name;
  object.key = key;
  return object;
}

// One tick takes 50 ms and moves the scroll by one frame. The names appear only at frame 15 and
// are gone again with the first tick of the way back.
TEST(Scroll, UnrollsAndRollsUpInFifteenTicksShowingTheListOnlyWhenOpen) {
  GameFolder folder;
  screen::AddLevel(folder, 1, {Named("Bell"), Named("Cup")});
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  const auto open_list = FirstLine({{"Bell", screen::kUnfoundEntry}, {"Cup", screen::kUnfoundEntry}});

  game.Do(kOpenScroll);
  EXPECT_TRUE(screen::SameRegion(game.Frame(), SceneWithScrollFrame(0), screen::kStripRows))
      << "the click draws nothing; the first frame comes with the first tick";
  for (int n = 1; n <= 15; ++n) {
    game.Do("wait 50");
    ASSERT_EQ(game::ScrollFrame, n);
    const platform::Picture expected = n == 15 ? screen::ExpectedList(open_list) : SceneWithScrollFrame(n);
    EXPECT_TRUE(screen::SameRegion(game.Frame(), expected, screen::kStripRows)) << "frame " << n;
  }
  EXPECT_FALSE(game::Form1->SvitokTime.Enabled()) << "the tick that reaches 15 stops the timer";
  // Long enough for four more ticks, so a timer that still ran would be noticed.
  game.Do("wait 200");
  EXPECT_EQ(game::ScrollFrame, 15);

  game.Do(kCloseScroll);
  for (int n = 14; n >= 0; --n) {
    game.Do("wait 50");
    ASSERT_EQ(game::ScrollFrame, n);
    EXPECT_TRUE(screen::SameRegion(game.Frame(), SceneWithScrollFrame(n), screen::kStripRows))
        << "frame " << n << " shows no names";
  }
  EXPECT_FALSE(game::Form1->SvitokTime.Enabled());
  game.Do("wait 200");
  EXPECT_EQ(game::ScrollFrame, 0);
}

// Where a click lands on the scroll's mask, whether the scroll acts on it and whether
// it goes on to find the object painted under the same point in the scene's mask.
TEST(Scroll, ClickOnTheMaskStartsAMotionOrTakesTheClickOnlyInTheRightState) {
  // Each region is centred on a point clicked below. The first three lie beneath the strip, while
  // the fourth ends at y 609, above the strip's top at 618. Their order here gives the indexes
  // used in object_found.
  const ObjectSpec under_open{Rect{10, 690, 20, 20}, 0x0000AA, "Open", "open.wav"};
  const ObjectSpec under_body{Rect{290, 690, 20, 20}, 0x0000BB, "Body", "body.wav"};
  const ObjectSpec under_close{Rect{590, 690, 20, 20}, 0x0000CC, "Close", "close.wav"};
  const ObjectSpec above{Rect{290, 590, 20, 20}, 0x0000DD, "Above", "above.wav"};
  GameFolder folder;
  screen::AddLevel(folder, 1, {under_open, under_body, under_close, above});
  screen::AddSoundFiles(folder, {"open.wav", "body.wav", "close.wav", "above.wav"});
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);

  struct Case {
    const char* what;
    bool open_first;
    int x, y;
    // 1 means the scroll began to open and 14 that it began to close; 0 and 15 mean it stayed as
    // it was.
    int frame_after_a_tick;
    int object_found;  // -1: none
  };
  // A click that starts a motion still goes on to find an object. Only the body of the open scroll
  // keeps the click to itself.
  const Case cases[] = {
      {"opening control, rolled up: opens and finds", false, 20, 700, 1, 0},
      {"closing control, open: closes and finds", true, 600, 700, 14, 2},
      {"body, open: taken by the scroll", true, 300, 700, 15, -1},
      {"body, rolled up: goes on", false, 300, 700, 0, 1},
      {"opening control, open: goes on", true, 20, 700, 15, 0},
      {"closing control, rolled up: goes on", false, 600, 700, 0, 2},
      {"above the scroll, open: goes on", true, 300, 600, 15, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state::CurrentLevel = 1;
    // Loading the level again clears the found flags and rolls the scroll up, so no case depends
    // on the one before.
    game::Form1->LoadLocac();
    // 750 ms is the fifteen ticks of 50 ms that a full unrolling takes.
    if (c.open_first) game.Play({kOpenScroll, "wait 750"});
    ASSERT_EQ(game::ScrollFrame, c.open_first ? 15 : 0);
    // The record of sounds runs on through all cases, so each one compares with the count at its
    // start.
    const std::size_t sounds_before = game.session.desktop.WavePlays().size();

    game.Do("click " + std::to_string(c.x) + " " + std::to_string(c.y));
    game.Do("wait 50");
    EXPECT_EQ(game::ScrollFrame, c.frame_after_a_tick);
    // The first column right of the parchment: 78 after one tick of opening, 572 after one of
    // closing, 618 when open. A row at y 630 crosses the strip above the list, which starts at y
    // 670.
    const int edge = c.frame_after_a_tick == 15 ? 618 : 40 + 38 * c.frame_after_a_tick;
    EXPECT_EQ(game.Pixel(edge - 1, 630), fixture::kParchment);
    EXPECT_EQ(game.Pixel(edge, 630), fixture::kSceneColor);
    const auto& plays = game.session.desktop.WavePlays();
    if (c.object_found < 0) {
      EXPECT_EQ(plays.size(), sounds_before);
      for (int i = 0; i < 4; ++i) EXPECT_FALSE(game::LevelObjects[i].Found) << i;
    } else {
      // Exactly one more sound means that the click found one object and no second one.
      ASSERT_EQ(plays.size(), sounds_before + 1);
      EXPECT_EQ(plays.back().path, folder.Path() + "/sound/" + game::LevelObjects[c.object_found].SoundFile);
      EXPECT_TRUE(game::LevelObjects[c.object_found].Found);
    }
    game.Do("wait 800");  // the motion and the find run out before the next case
  }
  EXPECT_TRUE(game.Errors().empty());
}

// The list is drawn from the table alone, so these cases put their objects straight
// into the table of a loaded level and have the open scroll repainted.
void OpenScrollOnAnEmptyLevel(GameFolder& folder, Game& game) {
  screen::AddLevel(folder, 1, {});
  folder.WriteArchives();
  game.Start();
  game.ShowLevel(1);
  // A level without objects is reported; its box closes before the scroll is played with.
  ASSERT_EQ(game.Errors().size(), 1u);
  game.Do("key enter");
  game.Play({kOpenScroll, "wait 750"});
  ASSERT_EQ(game::ScrollFrame, 15);
}

// The objects must fit the table, as the copy checks no bounds. Entries past the new count keep
// their old contents and are left out of the list by the count alone.
void RepaintWithTable(Game& game, const std::vector<game::TObgektTupe>& objects) {
  game::ObjectCount = static_cast<std::int32_t>(objects.size());
  std::copy(objects.begin(), objects.end(), game::LevelObjects.begin());
  game::Form1->Invalidate();
  // Lets the repaint happen without moving the clock, so no timer gets a tick.
  game.Do("wait 0");
}

// Position, mask and sound keep their defaults, since the list depends only on name, key and flag.
game::TObgektTupe TableObject(const std::string& name, const std::string& key = "none", bool found = false) {
  game::TObgektTupe object;
  object.DisplayName = name;
  object.GroupKey = key;
  object.Found = found;
  return object;
}

// Entry widths (name and blank) and where each entry must start: x and line number.
struct WrapCase {
  const char* what;
  // Each width belongs to the place at the same index below.
  std::vector<int> widths;
  std::vector<std::pair<int, int>> places;
};

// An entry stays on its line while x plus its width is at most 550. The rule holds for the first
// entry as well: 10 + 541 = 551 moves it down and leaves the first line empty. A name too wide for
// any line moves down just once, and the next entry then starts a line of its own.
TEST(Scroll, ListWrapsWhenAnEntryWouldEndPastTheRightLimit) {
  const std::vector<WrapCase> cases = {
      {"x + w = 550 stays on the line", {100, 440}, {{10, 0}, {110, 0}}},
      {"x + w = 551 starts the next line", {100, 441}, {{10, 0}, {10, 1}}},
      {"a first entry 540 wide fits the first line", {540, 30}, {{10, 0}, {10, 1}}},
      {"a first entry 541 wide leaves the first line empty", {541, 30}, {{10, 1}, {10, 2}}},
      {"a name wider than 540 takes a line of its own and runs past the limit",
       {100, 600, 30},
       {{10, 0}, {10, 1}, {10, 2}}},
      {"lines go on below the screen",
       {541, 541, 541, 541, 541, 541, 541, 541},
       {{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}, {10, 8}}},
  };
  GameFolder folder;
  Game game(folder);
  // One game serves all the cases; only its table is replaced between them.
  OpenScrollOnAnEmptyLevel(folder, game);
  const int line = screen::ListLineHeight();

  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<game::TObgektTupe> objects;
    std::vector<screen::ListEntry> expected;
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
      // Measured names put the sums exactly on either side of the limit, whatever widths the font
      // gives its letters.
      const std::string name = screen::NameOfWidth(c.widths[i], screen::ListFont());
      objects.push_back(TableObject(name));
      expected.push_back(
          {name, c.places[i].first, screen::kListTop + c.places[i].second * line, screen::kUnfoundEntry});
    }
    RepaintWithTable(game, objects);
    // The rows compared end with the screen at y 767, so lines placed lower are not compared;
    // drawing them must merely leave the visible rows right.
    EXPECT_TRUE(screen::SameRegion(game.Frame(), screen::ExpectedList(expected), screen::kStripRows));
  }
}

// Group keys decide which objects share an entry and when it turns dark.
struct KeyCase {
  const char* what;
  std::vector<std::pair<std::string, bool>> objects;  // key, found
  // The index is that of the group's first object, which lends the entry its name and its place in
  // the list.
  std::vector<std::pair<int, TColor>> entries;        // object shown, colour
};

// Objects with the same key share one entry, dark only when all of them are found. For keys none,
// g, none, g the list shows objects 0, 1 and 2; object 3 only adds its flag to the entry of object
// 1.
TEST(Scroll, GroupKeysAreExactStringsAndOnlyNoneStandsAlone) {
  const TColor dark = screen::kFoundEntry, pale = screen::kUnfoundEntry;
  const std::vector<KeyCase> cases = {
      {"keys differing only in case are two groups",
       {{"Key", true}, {"key", false}, {"Key", true}},
       {{0, dark}, {1, pale}}},
      {"a group is pale while one of its objects is unfound",
       {{"Key", true}, {"Key", false}, {"none", true}},
       {{0, pale}, {2, dark}}},
      {"an empty key is a group", {{"", false}, {"none", false}, {"", true}}, {{0, pale}, {1, pale}}},
      {"None with a capital is a group key", {{"None", true}, {"None", true}}, {{0, dark}}},
      {"none stands alone, coloured by its own flag", {{"none", true}, {"none", false}}, {{0, dark}, {1, pale}}},
      {"the first object of a group need not be first in the table",
       {{"none", false}, {"g", true}, {"none", true}, {"g", true}},
       {{0, pale}, {1, dark}, {2, dark}}},
      {"no objects: the open scroll shows no names", {}, {}},
  };
  GameFolder folder;
  Game game(folder);
  OpenScrollOnAnEmptyLevel(folder, game);

  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<game::TObgektTupe> objects;
    // Each name holds the object's index, so the picture shows which object an entry was taken
    // from.
    for (std::size_t i = 0; i < c.objects.size(); ++i)
      objects.push_back(TableObject("N" + std::to_string(i), c.objects[i].first, c.objects[i].second));
    RepaintWithTable(game, objects);
    std::vector<std::pair<std::string, TColor>> entries;
    for (const auto& [index, color] : c.entries) entries.push_back({"N" + std::to_string(index), color});
    EXPECT_TRUE(screen::SameRegion(game.Frame(), screen::ExpectedList(FirstLine(entries)), screen::kStripRows));
  }
}

TEST(Scroll, AGroupAtPositionsTwoFiveAndSevenIsOnePaleEntryUntilAllThreeAreFound) {
  GameFolder folder;
  std::vector<ObjectSpec> objects;
  for (int i = 0; i < 8; ++i) {
    const bool grouped = i == 2 || i == 5 || i == 7;
    // Object i covers x from 50 + 100 * i, so the clicks at x 270, 570 and 770 fall on objects 2,
    // 5 and 7. Every object has its own mask colour.
    objects.push_back(ObjectSpec{Rect{50 + 100 * i, 100, 40, 40}, TColor(0x000010 + i), "Obj" + std::to_string(i),
                                 "none", grouped ? "grp" : "none"});
  }
  screen::AddLevel(folder, 1, objects);
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game.Play({kOpenScroll, "wait 750"});

  // Obj5 and Obj7 are missing because Obj2 stands for the whole group; Obj6 therefore follows Obj4
  // directly.
  auto list_with_group = [](TColor group_color) {
    const TColor pale = screen::kUnfoundEntry;
    return screen::ExpectedList(FirstLine(
        {{"Obj0", pale}, {"Obj1", pale}, {"Obj2", group_color}, {"Obj3", pale}, {"Obj4", pale}, {"Obj6", pale}}));
  };
  EXPECT_TRUE(screen::SameRegion(game.Frame(), list_with_group(screen::kUnfoundEntry), screen::kStripRows));
  // The pause after each click lets one find run out before the next begins.
  game.Play({"click 270 120", "wait 600", "click 570 120", "wait 600"});
  ASSERT_TRUE(game::LevelObjects[2].Found && game::LevelObjects[5].Found);
  EXPECT_TRUE(screen::SameRegion(game.Frame(), list_with_group(screen::kUnfoundEntry), screen::kStripRows))
      << "two of three found: still pale";

  game.Do("click 770 120");
  EXPECT_TRUE(screen::SameRegion(game.Frame(), list_with_group(screen::kFoundEntry), screen::kStripRows))
      << "the last of the group turns the entry dark at once, before any tick";
}

// Loading resets the frame but does not stop the timer, so the new level's scroll unrolls without
// a click.
TEST(Scroll, ALevelLoadDuringAMotionLeavesTheTimerToUnrollTheNewLevelsScroll) {
  GameFolder folder;
  screen::AddLevel(folder, 1, {Named("Bell")});
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  // 100 ms is two ticks, which leaves the scroll partly open when the level is loaded.
  game.Play({kOpenScroll, "wait 100"});
  ASSERT_EQ(game::ScrollFrame, 2);
  game::Form1->LoadLocac();
  // Shows what the load drew before any further tick can move the scroll.
  game.PresentChanges();
  EXPECT_TRUE(screen::SameRegion(game.Frame(), SceneWithScrollFrame(0), screen::kStripRows));
  game.Do("wait 50");
  EXPECT_EQ(game::ScrollFrame, 1);
  // The fourteen frames left need 700 ms; the rest of the wait shows that the scroll stays at 15.
  game.Do("wait 1000");
  EXPECT_EQ(game::ScrollFrame, 15);
  EXPECT_FALSE(game::Form1->SvitokTime.Enabled());
}

}  // namespace
