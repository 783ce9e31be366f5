// Finding objects: the click's road, the find with its sound, frames and caption.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "game/game_screen.h"
#include "game/screen_level.h"
#include "state/game_state.h"

namespace {

using fixture::Game;
using fixture::GameFolder;
using platform::Rect;
using platform::TColor;
using screen::ObjectSpec;

// Object 0 animates in six frames of their own colours, frame k covering the top
// 10 * (k + 1) rows of its 60; object 2 lies under the scroll's opening control.
const ObjectSpec kBell{Rect{100, 100, 60, 60}, 0x0000FF, "Bell", "bell.wav"};
const ObjectSpec kCup{Rect{300, 100, 60, 60}, 0x00FF00, "Cup", "cup.wav"};
const ObjectSpec kKey{Rect{10, 690, 20, 20}, 0xFF0000, "Key", "key.wav"};
const TColor kBellFrames[6] = {platform::RGB(250, 10, 10),  platform::RGB(10, 250, 10),  platform::RGB(10, 10, 250),
                               platform::RGB(250, 250, 10), platform::RGB(10, 250, 250), platform::RGB(120, 60, 200)};

GameFolder FindingLevel() {
  GameFolder folder;
  screen::AddLevel(folder, 1, {kBell, kCup, kKey});
  for (int k = 0; k < 6; ++k) {
    platform::Picture frame = fixture::SolidPicture(60, 60, platform::kSpriteKeyColor);
    frame.FillRect(Rect{0, 0, 60, 10 * (k + 1)}, kBellFrames[k]);
    folder.AddLevelEntry("lvl1\\0\\" + std::to_string(k) + ".bmp", fixture::Bmp(frame));
  }
  screen::AddSoundFiles(folder, {"bell.wav", "cup.wav", "key.wav"});
  folder.WriteArchives();
  return folder;
}

std::string ClickOn(const ObjectSpec& object) {
  return "click " + std::to_string(object.region.x + 5) + " " + std::to_string(object.region.y + 5);
}

std::string SoundPath(const GameFolder& folder, const std::string& name) { return folder.Path() + "/sound/" + name; }

TEST(Finding, AFindPlaysTheSoundAndTheFramesOneToFiveAndBackWithoutRestoring) {
  GameFolder folder = FindingLevel();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  const std::uint64_t t0 = game.session.desktop.NowMs();

  game.Do(ClickOn(kBell));
  EXPECT_TRUE(game::LevelObjects[0].Found);
  const auto& plays = game.session.desktop.WavePlays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].path, SoundPath(folder, "bell.wav"));
  EXPECT_EQ(plays[0].at_ms, t0);
  EXPECT_EQ(game.Pixel(105, 105), fixture::kSceneColor) << "no frame before the first tick";

  const int shown[] = {1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
  for (int f : shown) {
    game.Do("wait 50");
    EXPECT_EQ(game::AnimFrame, f);
    EXPECT_EQ(game.Pixel(105, 105), kBellFrames[f]) << "frame " << f;
  }
  EXPECT_FALSE(game::Form1->AnimaTimer.Enabled());
  EXPECT_EQ(game.Pixel(105, 155), kBellFrames[5]) << "rows only frame 5 covered keep it: nothing is restored";
  EXPECT_EQ(game.Pixel(105, 105), kBellFrames[0]) << "frame 0 stays in the scene";
  EXPECT_TRUE(game.Errors().empty());
}

TEST(Finding, FramesInsideTheScrollsStripShowThroughItsKeyedPartsAndStay) {
  const ObjectSpec low{Rect{100, 700, 60, 60}, 0x0000AA, "Low", "none"};
  GameFolder folder;
  screen::AddLevel(folder, 1, {low});
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game.Do(ClickOn(low));
  for (int tick = 1; tick <= 10; ++tick) {
    game.Do("wait 50");
    EXPECT_EQ(game.Pixel(105, 705), screen::kFrameColor) << "tick " << tick << ": the strip is not restored";
  }
  EXPECT_EQ(game.Pixel(20, 705), fixture::kParchment) << "the scroll is drawn over the frames";
}

// A click the gate must drop: neither the scroll nor the object under it reacts.
struct GateCase {
  const char* what;
  std::function<void(Game&)> hold;
  std::function<void(Game&)> release;
};

TEST(Finding, ClicksAreIgnoredDuringAnAnimationAScrollMotionAndAFade) {
  const std::vector<GateCase> cases = {
      {"while an object animates",
       [](Game& g) {
         g.Play({ClickOn(kCup), "wait 50"});
       },
       [](Game& g) { g.Do("wait 500"); }},
      {"while the scroll unrolls",
       [](Game& g) {
         g.Play({"click 20 640", "wait 100"});
       },
       [](Game& g) { g.Do("wait 700"); }},
      {"while the scroll rolls up",
       [](Game& g) {
         g.Play({"click 20 640", "wait 750", "click 600 640", "wait 50"});
       },
       [](Game& g) { g.Do("wait 750"); }},
      {"while the level fades", [](Game&) { game::FadeStep = 7; }, [](Game&) { game::FadeStep = 0; }},
  };
  GameFolder folder = FindingLevel();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.what);
    state::CurrentLevel = 1;
    game::Form1->LoadLocac();
    c.hold(game);
    const std::size_t sounds = game.session.desktop.WavePlays().size();
    const bool scroll_moving = game::Form1->SvitokTime.Enabled();
    const int scroll_frame = game::ScrollFrame;

    // On the scroll's opening control and on the key's region alike.
    game.Do(ClickOn(kKey));
    EXPECT_FALSE(game::LevelObjects[2].Found);
    EXPECT_EQ(game.session.desktop.WavePlays().size(), sounds);
    EXPECT_EQ(game::Form1->SvitokTime.Enabled(), scroll_moving);
    if (!scroll_moving) {
      game.Do("wait 100");
      EXPECT_EQ(game::ScrollFrame, scroll_frame);
      EXPECT_EQ(game.Pixel(40, 630), fixture::kSceneColor) << "the scroll stays rolled up";
    }

    c.release(game);
    game.Do(ClickOn(kKey));
    EXPECT_TRUE(game::LevelObjects[2].Found) << "the same click passes once the gate is open";
    game.Do("wait 800");
  }
  EXPECT_TRUE(game.Errors().empty());
}

TEST(Finding, ASecondClickBeforeTheFirstTickPassesTheGate) {
  GameFolder folder = FindingLevel();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game.Play({ClickOn(kBell), ClickOn(kBell), ClickOn(kCup)});
  EXPECT_TRUE(game::LevelObjects[1].Found);
  const auto& plays = game.session.desktop.WavePlays();
  ASSERT_EQ(plays.size(), 2u) << "the found bell stays silent the second time";
  EXPECT_EQ(plays[1].path, SoundPath(folder, "cup.wav"));
  game.Do("wait 50");
  EXPECT_EQ(game.Pixel(305, 105), screen::kFrameColor) << "the cup animates";
  EXPECT_EQ(game.Pixel(105, 105), fixture::kSceneColor) << "the bell does not";
}

TEST(Finding, AClickOnWhiteOrOnAFoundObjectChangesNothing) {
  GameFolder folder = FindingLevel();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game.Play({ClickOn(kBell), "wait 600"});
  const struct {
    const char* what;
    std::string click;
  } cases[] = {{"white mask", "click 600 400"}, {"the bell, found already", ClickOn(kBell)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::Picture before = game.Frame();
    const std::size_t sounds = game.session.desktop.WavePlays().size();
    game.Do(c.click);
    EXPECT_FALSE(game::Form1->AnimaTimer.Enabled());
    EXPECT_FALSE(game::Form1->slovo.Enabled());
    game.Do("wait 600");
    EXPECT_EQ(game.session.desktop.WavePlays().size(), sounds);
    EXPECT_TRUE(screen::SameRegion(game.Frame(), before, Rect{0, 0, 1024, 768}));
  }
}

TEST(Finding, TwoObjectsOfOneColourAreBothFoundAndTheLaterOneIsSeenAndHeard) {
  ObjectSpec first{Rect{100, 300, 60, 60}, 0x0000AA, "Ii", "first.wav"};
  first.frame = platform::RGB(200, 0, 0);
  ObjectSpec later{Rect{500, 300, 60, 60}, 0x0000AA, "WWWWWWWWWWWW", "later.wav"};
  later.frame = platform::RGB(0, 200, 0);
  GameFolder folder;
  screen::AddLevel(folder, 1, {first, later});
  screen::AddSoundFiles(folder, {"first.wav", "later.wav"});
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);

  game.Do(ClickOn(first));
  EXPECT_TRUE(game::LevelObjects[0].Found);
  EXPECT_TRUE(game::LevelObjects[1].Found);
  const auto& plays = game.session.desktop.WavePlays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].path, SoundPath(folder, "first.wav"));
  EXPECT_EQ(plays[1].path, SoundPath(folder, "later.wav")) << "started last, so the one heard";

  game.Play({"wait 150"});
  EXPECT_EQ(game.Pixel(505, 305), later.frame);
  EXPECT_EQ(game.Pixel(105, 305), fixture::kSceneColor);
  platform::Picture caption = fixture::SolidPicture(1024, 768, fixture::kSceneColor);
  const std::string t = "WWWWWWWWWWW ";
  caption.TextOut((1024 - platform::Picture::TextWidth(t, screen::CaptionFont())) / 2, 0, t,
                  screen::CaptionFont(0x0000FF));
  EXPECT_TRUE(screen::SameRegion(game.Frame(), caption, Rect{0, 0, 1024, 40})) << "the later name flashes";
}

// The caption: the name with its last character blanked, centred by its width rounded
// toward zero, at y 0, red, blue, black and green on the screen one after the other.
TEST(Finding, TheCaptionIsCentredByItsWidthAndFlashesItsColours) {
  const platform::Font font = screen::CaptionFont();
  const struct {
    const char* what;
    int width;  // of the caption text, blank included
    int x;
  } cases[] = {
      {"300 wide", 300, 362},
      {"odd width", 301, 361},
      {"wider than the screen, odd", 1027, -1},
  };
  GameFolder folder;
  std::vector<std::string> captions;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    captions.push_back(screen::NameOfWidth(cases[i].width, font) + " ");
    ObjectSpec object{Rect{100, 300, 60, 60}, 0x0000AA};
    object.name = captions.back().substr(0, captions.back().size() - 1) + "W";
    screen::AddLevel(folder, static_cast<int>(i + 1), {object, kCup});
  }
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  const TColor flashes[] = {0x0000FF, 0xFF0000, 0x000000, 0x008000};
  const int height = platform::Picture::TextHeight("W", font);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    ASSERT_EQ(platform::Picture::TextWidth(captions[i], font), cases[i].width);
    state::CurrentLevel = static_cast<int>(i + 1);
    game::Form1->LoadLocac();
    game.Play({"click 105 305", "wait 100"});
    platform::Picture expected = fixture::SolidPicture(1024, 768, fixture::kSceneColor);
    for (TColor color : flashes) {
      game.Do("wait 50");  // the step draws after this tick's copy; the next tick shows it
      expected.TextOut(cases[i].x, 0, captions[i], platform::Font::Points(font.face, font.points, color));
      EXPECT_TRUE(screen::SameRegion(game.Frame(), expected, Rect{0, 0, 1024, height}));
      game.Do("wait 50");
    }
    game.Do("wait 300");
  }
}

// A lantern at the top edge, under the caption, whose frame 0 is the clean scene (all
// key colour), as real content draws it.
GameFolder LanternAtTheTop(const std::string& name) {
  GameFolder folder;
  screen::AddLevel(folder, 1, {ObjectSpec{Rect{300, 0, 400, 100}, 0x0000AA, name}});
  folder.AddLevelEntry("lvl1\\0\\0.bmp", fixture::Bmp(fixture::SolidPicture(400, 100, 0xFF00FF)));
  folder.WriteArchives();
  return folder;
}

// The find, and the screen once the animation has ended. The caption was switched on
// before the animation, so its last step (the wipe) comes before the animation's last
// tick, which shows it.
void FindAtTheTopAndShowTheWipe(Game& game) {
  game.Play({"click 500 80", "wait 500"});
  ASSERT_FALSE(game::Form1->slovo.Enabled());
  ASSERT_FALSE(game::Form1->AnimaTimer.Enabled());
}

// The scene with the object's frame (top 50 rows of its region) and the caption's
// rectangle wiped back to the scene.
platform::Picture TopFrameWiped(const std::string& caption) {
  const platform::Size size = platform::Picture::TextExtent(caption, screen::CaptionFont());
  platform::Picture expected = fixture::SolidPicture(1024, 768, fixture::kSceneColor);
  expected.FillRect(Rect{300, 0, 400, 50}, screen::kFrameColor);
  expected.FillRect(Rect{(1024 - size.width) / 2, 0, size.width, size.height}, fixture::kSceneColor);
  return expected;
}

TEST(Finding, TheCaptionsWipeRemovesFramesDrawnUnderIt) {
  GameFolder folder = LanternAtTheTop("Lantern");
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  FindAtTheTopAndShowTheWipe(game);
  EXPECT_TRUE(screen::SameRegion(game.Frame(), TopFrameWiped("Lanter "), Rect{0, 0, 1024, 100}))
      << "the caption's rectangle shows the scene, with no trace of the caption around it";
}

// Text sits in the font's cell as on the desktop: the baseline at the top plus the cell's
// ascent whatever the glyphs, and a cell that holds capitals with marks and descenders, so
// the wipe leaves no trace of them.
TEST(Finding, TheCaptionsWipeAlsoRemovesGlyphsWithMarksAndDescenders) {
  const std::string name = "\xC9\xEE\xE3\xF3\xF0\xF2\xFB";  // "Йогурты"
  GameFolder folder = LanternAtTheTop(name);
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  FindAtTheTopAndShowTheWipe(game);
  EXPECT_TRUE(
      screen::SameRegion(game.Frame(), TopFrameWiped(name.substr(0, name.size() - 1) + " "), Rect{0, 0, 1024, 100}));
}

// The sound: only "none" exactly is silence; any other name is a file to open, and
// one that cannot be opened is reported while the find goes on.
TEST(Finding, OnlyTheExactWordNoneIsSilenceAndAMissingSoundDoesNotStopTheFind) {
  struct Case {
    const char* what;
    std::string sound;
    std::vector<std::string> files;
    bool plays;
    bool reported;
  };
  const Case cases[] = {
      {"none", "none", {}, false, false},
      {"None with a capital plays the file of that name", "None", {"None"}, true, false},
      {"None with no such file is reported", "None", {}, false, true},
      {"a missing wave is reported", "gone.wav", {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectSpec bell = kBell;
    bell.sound = c.sound;
    GameFolder folder;
    screen::AddLevel(folder, 1, {bell});
    screen::AddSoundFiles(folder, c.files);
    folder.WriteArchives();
    Game game(folder);
    game.Start();
    game.ShowLevel(1);
    game.Play({"click 20 640", "wait 750"});

    game.Do(ClickOn(bell));
    const auto& plays = game.session.desktop.WavePlays();
    if (c.plays) {
      ASSERT_EQ(plays.size(), 1u);
      EXPECT_EQ(plays[0].path, SoundPath(folder, c.sound));
    } else {
      EXPECT_TRUE(plays.empty());
    }
    if (c.reported) {
      ASSERT_EQ(game.Errors().size(), 1u);
      EXPECT_EQ(game.Errors()[0], "Cannot open file \"" + SoundPath(folder, c.sound) + "\". No such file or directory");
    } else {
      EXPECT_TRUE(game.Errors().empty());
    }
    EXPECT_TRUE(screen::SameRegion(game.Frame(), screen::ExpectedList({{"Bell", 10, 670, screen::kFoundEntry}}),
                                   screen::kStripRows))
        << "the list shows the find at once";
    game.Do("wait 500");
    if (game.session.application.Errors().Showing()) game.Do("key esc");
    EXPECT_EQ(game::AnimFrame, 0);
    EXPECT_FALSE(game::Form1->AnimaTimer.Enabled());
    EXPECT_EQ(game.Pixel(105, 105), screen::kFrameColor) << "the object animated";
  }
}

TEST(Finding, ALevelLoadStopsTheAnimationAndTheCaptionOfTheLevelBefore) {
  GameFolder folder = FindingLevel();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game.Play({ClickOn(kBell), "wait 150"});
  ASSERT_EQ(game::AnimFrame, 3);
  game::Form1->LoadLocac();
  EXPECT_FALSE(game::Form1->AnimaTimer.Enabled());
  EXPECT_FALSE(game::Form1->slovo.Enabled());
  game.PresentChanges();
  const platform::Picture loaded = game.Frame();
  EXPECT_EQ(loaded.Pixel(105, 105), fixture::kSceneColor);
  for (int tick = 0; tick < 12; ++tick) {
    game.Do("wait 50");
    EXPECT_EQ(game::AnimFrame, 0);
  }
  game.Play({"click 20 640", "wait 50"});  // a scroll tick shows BackBuffer as it is now
  EXPECT_TRUE(screen::SameRegion(game.Frame(), loaded, Rect{0, 0, 1024, 600}))
      << "no frame or caption of the old find was drawn on the new level";
}

// A read off a picture gives a value that descriptions can write as a number; off the mask no
// object matches all the same, and with no mask at all no object matches anywhere.
TEST(Finding, AClickOffTheMaskFindsNothingWhateverNumberADescriptionGivesItsColour) {
  GameFolder folder;
  const std::string objects =
      "100|100|-1|none|Minus|none|\r\n100|100|$FFFFFFFF|none|Dollar|none|\r\n100|100|0xffffffff|none|Hex|none|\r\n";
  for (int level : {1, 2}) {
    const std::string prefix = "lvl" + std::to_string(level) + "\\";
    folder.AddLevelEntry(prefix + "BG.bmp", fixture::Bmp(fixture::SolidPicture(1024, 768, fixture::kSceneColor)));
    folder.AddLevelEntry(prefix + "config.txt", fixture::Bytes(objects));
  }
  folder.AddLevelEntry("lvl1\\mask.bmp", fixture::Bmp(fixture::SolidPicture(200, 200, platform::kWhite)));
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  for (int level : {1, 2}) {
    game.ShowLevel(level);
    if (game.session.application.Errors().Showing()) game.Do("key enter");  // level 2's missing mask
    game.Play({"click 600 400", "wait 600"});
    ASSERT_EQ(game::ObjectCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(game::LevelObjects[i].Found) << "level " << level << ", object " << i;
  }
}

TEST(Finding, ANamelessObjectFlashesNoCaption) {
  ObjectSpec nameless = kBell;
  nameless.name = "";
  GameFolder folder;
  screen::AddLevel(folder, 1, {nameless, kCup});  // the cup keeps the level going
  screen::AddSoundFiles(folder, {"bell.wav"});
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game.Do(ClickOn(nameless));
  for (int tick = 0; tick < 12; ++tick) {
    game.Do("wait 50");
    EXPECT_EQ(screen::CountColor(game.Frame(), Rect{0, 0, 1024, 40}, fixture::kSceneColor), 1024 * 40) << tick;
  }
  EXPECT_EQ(game.Pixel(105, 105), screen::kFrameColor) << "the object animated";
  EXPECT_FALSE(game::Form1->slovo.Enabled());
  EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
