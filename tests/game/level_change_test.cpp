// The level change: the check after the last find, the pauses, the completion sound, the
// fade to dark grey, the next level, the ending after the fifteenth, and Esc.
#include <gtest/gtest.h>

#include "game/game_screen.h"
#include "game/screen_level.h"
#include "platform/loop/application.h"
#include "platform/loop/input.h"
#include "platform/media/mci_commands.h"
#include "platform/media/media_control.h"
#include "state/game_state.h"

namespace {

using fixture::Game;
using fixture::GameFolder;
using platform::Rect;
using platform::TColor;
using screen::ObjectSpec;

// Of the three objects this one alone names a wave here. The tests read the newest wave as the
// completion sound, so a wave added to the last object found would put one more entry ahead of it.
const ObjectSpec kBell{Rect{100, 100, 60, 60}, 0x0000FF, "Bell", "bell.wav"};
const ObjectSpec kCup{Rect{300, 100, 60, 60}, 0x00FF00, "Cup"};
const ObjectSpec kKey{Rect{500, 100, 60, 60}, 0xFF0000, "Key"};
// Differs from the fade's final grey, so a single pixel tells whether level 2 is on the screen or
// level 1's fade is still there.
constexpr TColor kLevel2Scene = platform::RGB(20, 120, 40);
// The fade's floor. Thirty steps of ten could take 300 from a channel, more than the 205 between
// 255 and 50, so even white gets here before the fade ends.
constexpr TColor kGrey50 = platform::RGB(50, 50, 50);
// A white patch in level 1's scene: 255 takes twenty steps to 55 and one more to 50.
constexpr Rect kWhitePatch{700, 300, 20, 20};
// The channels reach 50 after 20, 19 and 18 steps, so at step 20 the patch is grey only if each
// channel stops at the floor by itself.
constexpr Rect kColouredPatch{750, 300, 20, 20};  // R 250, G 240, B 230

// Five pixels in from the corner is well inside a 60 by 60 region: the bell at 100, 100 gives
// "click 105 105".
std::string ClickOn(const ObjectSpec& object) {
  return "click " + std::to_string(object.region.x + 5) + " " + std::to_string(object.region.y + 5);
}

// Level 1 with three objects and a white patch, level 2 with one object in a scene of
// its own colour, and level 15 with one object; every completion sound exists.
GameFolder ThreeLevels() {
  GameFolder folder;
  screen::AddLevel(folder, 1, {kBell, kCup, kKey});
  platform::Picture scene = fixture::SolidPicture(1024, 768, fixture::kSceneColor);
  scene.FillRect(kWhitePatch, platform::kWhite);
  scene.FillRect(kColouredPatch, platform::RGB(250, 240, 230));
  // AddLevel has already given the level a plain scene. This entry of the same name carries the
  // patches, and it is the one the fade test expects to see.
  folder.AddLevelEntry("lvl1\\BG.bmp", fixture::Bmp(scene));
  screen::AddLevel(folder, 2, {kCup});
  folder.AddLevelEntry("lvl2\\BG.bmp", fixture::Bmp(fixture::SolidPicture(1024, 768, kLevel2Scene)));
  // Levels 3 to 14 stay out of the archive. The last test needs level 3 to have no description, so
  // adding one here would break it.
  screen::AddLevel(folder, 15, {kKey});
  std::vector<std::string> sounds = {"bell.wav"};
  for (int n = 1; n <= 15; ++n) sounds.push_back("d" + std::to_string(n) + ".wav");
  screen::AddSoundFiles(folder, sounds);
  folder.WriteArchives();
  return folder;
}

// Finds the first two objects of level 1 and clicks the third; returns the moment of
// that last click. Its animation's tenth tick comes 500 ms later.
std::uint64_t FindAllButTheLastAnimation(Game& game) {
  game.ShowLevel(1);
  // An animation takes ten ticks of 50 ms and clicks are dropped while it runs. Waiting 600 ms
  // lets it finish, so the next find is not lost.
  game.Play({ClickOn(kBell), "wait 600", ClickOn(kCup), "wait 600"});
  const std::uint64_t t = game.session.desktop.NowMs();
  game.Do(ClickOn(kKey));
  return t;
}

// A level completed; the clock stands right after the pause of 1.5 s.
std::uint64_t CompleteLevel1(Game& game) {
  const std::uint64_t t = FindAllButTheLastAnimation(game);
  // The tenth tick falls at 500 ms and itself pauses for 1.5 s, so this wait returns with the
  // clock at t + 2000, not t + 500.
  game.Do("wait 500");
  return t;
}

// The path of the wave started last, or "" when none has been played, since back() on an empty
// vector is undefined.
std::string LastSound(Game& game) {
  const auto& plays = game.session.desktop.WavePlays();
  return plays.empty() ? std::string() : plays.back().path;
}

std::string SoundPath(const GameFolder& folder, const std::string& name) { return folder.Path() + "/sound/" + name; }

// The file of the music device that plays now, or "" for silence.
std::string Music(Game& game) {
  for (const auto* device : game.session.application.Media().Devices())
    if (device->Kind() == platform::MediaKind::Sound && device->Playing()) return device->Path();
  return "";
}

// How many music files have been opened so far.
std::size_t MusicOpened(Game& game) {
  const auto& commands = game.session.desktop.MediaCommands();
  return std::count_if(commands.begin(), commands.end(), [](const platform::MediaCommandRecord& c) {
    // A result of 0 means the open succeeded, so a music file that could not be opened does not
    // raise the count.
    return c.command == platform::mci::MCI_OPEN && c.kind == platform::MediaKind::Sound && c.result == 0;
  });
}

// Lists film opens in the order they were sent, whatever their result, so back() is the latest
// attempt and not proof that the film played.
std::vector<std::string> FilmsOpened(Game& game) {
  std::vector<std::string> films;
  for (const auto& c : game.session.desktop.MediaCommands())
    if (c.command == platform::mci::MCI_OPEN && c.kind == platform::MediaKind::Film) films.push_back(c.path);
  return films;
}

// Looks at the topmost form alone: a form that is visible under another one does not count, and
// with no form at all the answer is false.
bool Shows(Game& game, const char* form) {
  const platform::Form* top = game.session.application.Forms().Top();
  return top && top->Name() == form;
}

TEST(LevelChange, TheLastFindCompletesTheLevelOnceAndTheNextLevelFollowsTheFade) {
  GameFolder folder = ThreeLevels();
  Game game(folder);
  game.Start();
  const std::uint64_t t = FindAllButTheLastAnimation(game);

  game.Do("wait 450");
  EXPECT_EQ(state::CurrentLevel, 1) << "every object found, but the animation still runs";
  game.Do("wait 50");
  // The clock is at t + 2000 although the waits add up to 500 ms: the pause runs inside the tick's
  // handler and moves the clock on by itself.
  EXPECT_EQ(game.session.desktop.NowMs(), t + 500 + 1500) << "the tenth tick paused the thread for 1.5 s";
  const auto& plays = game.session.desktop.WavePlays();
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back().path, SoundPath(folder, "d1.wav"));
  EXPECT_EQ(plays.back().at_ms, t + 2000);
  // The number moves on before the fade starts, while level 1's picture and music are still in
  // place; the load at the fade's end picks it up.
  EXPECT_EQ(state::CurrentLevel, 2);
  EXPECT_TRUE(game::Form1->EndYrov.Enabled());

  // Taken before the fade, so the two comparisons below separate music opened during the fade from
  // music opened by the load.
  const std::size_t music_before = MusicOpened(game);
  game.Do("wait 1500");
  // One step every 50 ms makes 30 steps in 1500 ms. The load waits for the 31st tick, at 1550 ms,
  // which also sets the step back to 0.
  EXPECT_EQ(game::FadeStep, 30);
  EXPECT_EQ(game.Pixel(600, 400), kGrey50);
  EXPECT_EQ(MusicOpened(game), music_before) << "level 1's music plays on through the fade";
  game.Do("wait 50");
  EXPECT_GT(MusicOpened(game), music_before) << "the load starts level 2's music";
  EXPECT_EQ(Music(game), folder.Path() + "/sound/Forest.mp3");
  EXPECT_EQ(game::FadeStep, 0);
  EXPECT_FALSE(game::Form1->EndYrov.Enabled());
  EXPECT_EQ(game.Pixel(600, 400), kLevel2Scene) << "level 2 on screen 1.55 s after the completion sound";
  ASSERT_EQ(game::ObjectCount, 1);
  EXPECT_FALSE(game::LevelObjects[0].Found);
  // Counted after the next level has loaded, to show that no later tick ran the completion a
  // second time.
  EXPECT_EQ(
      std::count_if(plays.begin(), plays.end(), [&](const auto& p) { return p.path == SoundPath(folder, "d1.wav"); }),
      1);
  EXPECT_TRUE(game.Errors().empty());
}

TEST(LevelChange, DarkenChannelTakesTenButNeverGoesBelowFifty) {
  const struct {
    int value, steps, expected;
  } cases[] = {{55, 1, 50}, {0, 1, 50}, {60, 1, 50}, {61, 1, 51}, {255, 20, 55}, {255, 21, 50}, {50, 30, 50}};
  for (const auto& c : cases) {
    std::uint8_t v = static_cast<std::uint8_t>(c.value);
    for (int i = 0; i < c.steps; ++i) v = game::DarkenChannel(v, 10);
    EXPECT_EQ(v, c.expected) << c.value << " after " << c.steps << " steps";
  }
}

TEST(LevelChange, TheFadeDarkensTheWholeScreenToGreyFiftyAndLeavesTheSpareRowAlone) {
  GameFolder folder = ThreeLevels();
  Game game(folder);
  game.Start();
  CompleteLevel1(game);
  game.Do("wait 1000");
  ASSERT_EQ(game::FadeStep, 20);
  EXPECT_EQ(game.Pixel(kColouredPatch.x, kColouredPatch.y), platform::RGB(250 - 200, 240 - 190, 230 - 180))
      << "each channel fades on its own";
  // 255 less twenty steps of ten is 55, so white is the one shade here that still needs step 21.
  EXPECT_EQ(game.Pixel(kWhitePatch.x + 5, kWhitePatch.y + 5), platform::RGB(55, 55, 55));
  game.Do("wait 50");
  EXPECT_EQ(game.Pixel(kWhitePatch.x + 5, kWhitePatch.y + 5), kGrey50);
  // Nine more ticks take the step from 21 to 30, the last one before the load replaces the
  // picture.
  game.Do("wait 450");
  ASSERT_EQ(game::FadeStep, 30);
  const platform::Picture frame = game.Frame();
  EXPECT_EQ(screen::CountColor(frame, Rect{0, 0, 1024, 768}, kGrey50), 1024 * 768)
      << "scene, found objects' frames and the scroll all faded";
  // The fade would lift black to 50, so a pixel that is still black proves that row 768 was not
  // touched.
  EXPECT_EQ(game::BackBuffer.Pixel(0, 768), platform::kBlack) << "the 769th row is not the screen's";
}

TEST(LevelChange, ClicksAreIgnoredDuringTheFadeButEscLeavesForTheMenuAndTheFadeEndsUnseen) {
  GameFolder folder = ThreeLevels();
  Game game(folder);
  game.Start();
  CompleteLevel1(game);
  // Four ticks, so the fade is under way but far from its end when the click and the key arrive.
  game.Do("wait 200");
  ASSERT_GT(game::FadeStep, 0);
  game.Do("click " + std::to_string(fixture::kOpenControlX) + " " + std::to_string(fixture::kScrollY));
  EXPECT_FALSE(game::Form1->SvitokTime.Enabled()) << "the scroll's control is ignored";

  game.Do("key esc");
  EXPECT_TRUE(Shows(game, "Form2"));
  EXPECT_FALSE(game::Form1->Visible());
  EXPECT_EQ(Music(game), folder.Path() + "/sound/MENU.mp3");
  // With the 200 ms above this makes 1700 ms, past the 1550 ms that the fade and the load need.
  game.Do("wait 1500");
  EXPECT_EQ(game::FadeStep, 0);
  EXPECT_EQ(state::CurrentLevel, 2);
  // Level 1 has three objects and level 2 has one, so the count alone tells which level is loaded.
  EXPECT_EQ(game::ObjectCount, 1) << "level 2 loaded behind the menu";
  EXPECT_TRUE(Shows(game, "Form2"));
  EXPECT_EQ(Music(game), folder.Path() + "/sound/Forest.mp3") << "the next level's music replaces the menu's";
}

TEST(LevelChange, ANewGameDuringAHiddenFadeIsDarkenedAndThenLoadedAgain) {
  GameFolder folder = ThreeLevels();
  Game game(folder);
  game.Start();
  CompleteLevel1(game);
  // Leaves at step 10. The new game does not restart the count: 20 more steps and the load take
  // 1050 ms, which the waits of 100 and 1000 ms below cover.
  game.Play({"wait 500", "key esc"});
  game.ShowLevel(1);  // what the menu's new game does
  EXPECT_EQ(game.Pixel(600, 400), fixture::kSceneColor) << "level 1 shows at once";
  EXPECT_FALSE(game::LevelObjects[0].Found);
  game.Do("wait 100");
  EXPECT_NE(game.Pixel(600, 400), fixture::kSceneColor) << "the rest of the fade darkens it";
  game.Do("wait 1000");
  EXPECT_EQ(game::FadeStep, 0);
  EXPECT_EQ(state::CurrentLevel, 1);
  EXPECT_EQ(game.Pixel(600, 400), fixture::kSceneColor) << "the fade's end loads level 1 again";
}

TEST(LevelChange, TheFifteenthLevelEndsWithALongPauseAndTheMenu) {
  GameFolder folder = ThreeLevels();
  Game game(folder);
  game.Start();
  game.ShowLevel(15);
  const std::uint64_t t = game.session.desktop.NowMs();
  game.Play({ClickOn(kKey), "wait 500"});
  const auto& plays = game.session.desktop.WavePlays();
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back().path, SoundPath(folder, "d15.wav"));
  EXPECT_EQ(plays.back().at_ms, t + 2000);
  // 500 ms of animation, 1500 ms of pause and 11000 ms for the sound make 13000. It is a lower
  // bound because the closing film comes after them.
  EXPECT_GE(game.session.desktop.NowMs(), t + 13000) << "the 11 s pause while the sound plays";
  ASSERT_FALSE(FilmsOpened(game).empty());
  EXPECT_EQ(FilmsOpened(game).back(), folder.Path() + "/final_1.avi");
  EXPECT_TRUE(Shows(game, "Form2"));
  // The number goes one past the last level, and the wait below outlasts a full fade to show that
  // it stays there.
  EXPECT_EQ(state::CurrentLevel, 16);
  EXPECT_EQ(Music(game), folder.Path() + "/sound/MENU.mp3");
  game.Do("wait 2000");
  EXPECT_EQ(state::CurrentLevel, 16) << "the hidden fade's load changes nothing";
  EXPECT_TRUE(Shows(game, "Form2"));
}

TEST(LevelChange, AClosingFilmThatCannotPlayIsReportedAndTheGameStillEnds) {
  GameFolder folder = ThreeLevels();
  // The result of remove is ignored. If the film had another name nothing would be deleted, and
  // the check for exactly one error would fail.
  std::remove((folder.Path() + "/final_1.avi").c_str());
  Game game(folder);
  game.Start();
  game.ShowLevel(15);
  game.Play({ClickOn(kKey), "wait 500"});
  ASSERT_EQ(game.Errors().size(), 1u);
  EXPECT_TRUE(Shows(game, "Form2"));
  EXPECT_EQ(state::CurrentLevel, 16);
}

TEST(LevelChange, EscDuringTheLastAnimationHidesTheScreenAndTheLevelChangesUnseen) {
  GameFolder folder = ThreeLevels();
  Game game(folder);
  game.Start();
  FindAllButTheLastAnimation(game);
  game.Do("key esc");
  EXPECT_TRUE(Shows(game, "Form2"));
  // Covers the whole change behind the menu: 500 ms of animation, 1500 ms of pause and 1550 ms of
  // fade and load make 3550.
  game.Do("wait 3600");
  EXPECT_EQ(LastSound(game), SoundPath(folder, "d1.wav"));
  EXPECT_EQ(state::CurrentLevel, 2);
  EXPECT_EQ(game::ObjectCount, 1);
  EXPECT_TRUE(Shows(game, "Form2"));
}

TEST(LevelChange, AKeyPressedDuringThePauseIsHandledAfterIt) {
  GameFolder folder = ThreeLevels();
  Game game(folder);
  game.Start();
  const std::uint64_t t = FindAllButTheLastAnimation(game);
  platform::InputEvent esc{platform::InputKind::KeyDown};
  esc.key = platform::vk::kEscape;
  // The pause lasts from t + 500 to t + 2000, so a key at t + 1200 arrives while the thread is
  // held.
  game.session.desktop.InjectAt(t + 1200, esc);
  game.Do("wait 500");
  EXPECT_EQ(LastSound(game), SoundPath(folder, "d1.wav")) << "the check ran to its end first";
  EXPECT_TRUE(game::Form1->EndYrov.Enabled());
  EXPECT_TRUE(Shows(game, "Form2")) << "the key was kept and handled";
}

TEST(LevelChange, AMissingCompletionSoundIsReportedAndTheGameGoesOn) {
  GameFolder folder = ThreeLevels();
  std::remove((folder.Path() + "/sound/d1.wav").c_str());
  Game game(folder);
  game.Start();
  CompleteLevel1(game);
  ASSERT_EQ(game.Errors().size(), 1u);
  EXPECT_NE(game.Errors()[0].find("Cannot open file \""), std::string::npos);
  EXPECT_NE(game.Errors()[0].find("d1.wav"), std::string::npos);
  game.Do("key enter");  // closes the report
  // Longer than the 1550 ms of the fade and the load, so level 2 must be on the screen by then.
  game.Do("wait 1600");
  EXPECT_EQ(state::CurrentLevel, 2);
  EXPECT_EQ(game.Pixel(600, 400), kLevel2Scene);
}

TEST(LevelChange, ALevelWithoutObjectsCannotBeCompletedButEscStillLeaves) {
  GameFolder folder = ThreeLevels();
  Game game(folder);
  game.Start();
  game.ShowLevel(3);  // no description in the archive
  ASSERT_EQ(game.Errors().size(), 1u);
  // rfind with position 0 can match at the very start alone, so this tests the beginning of the
  // message and leaves its ending free.
  EXPECT_EQ(game.Errors()[0].rfind("Cannot load 3 of 3 entries; the first: lvl3\\config.txt is not in the archive: the "
                                   "level has no objects",
                                   0),
            0u)
      << game.Errors()[0];
  game.Do("key enter");  // the report's box closes
  game.Do("click 600 400");
  // "Every object found" holds trivially for a level with no objects. Five seconds outlast a whole
  // level change of 3550 ms, so a wrong completion would show in the level number.
  game.Do("wait 5000");
  EXPECT_EQ(state::CurrentLevel, 3);
  EXPECT_FALSE(game::Form1->EndYrov.Enabled());
  game.Do("key esc");
  EXPECT_TRUE(Shows(game, "Form2"));
}

}  // namespace
