// The game played with a pad alone, in its real window on an X server of its own: SDL's
// virtual pad stands for the player's, and a finger's touches are sent as SDL's own touch
// events. The game runs in a thread of this process, as its program runs it (the real
// desktop, the settings file, the demo game); the test asks it what it shows through its
// message loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "app/settings.h"
#include "app/startup.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/loop/application.h"
#include "platform/loop/pad_pointer.h"
#include "platform/sdl/sdl_backend.h"
#include "sound/music.h"
#include "state/game_state.h"
#include "support/demo_folder.h"
#include "support/demo_game.h"
#include "support/game_fixture.h"
#include "support/mask_points.h"
#include "support/x_desktop.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The game in a thread of this process on the given X server, with a virtual pad plugged in
// (before it starts, or later), its sound going to SDL's disk driver.
class GameInThisProcess {
 public:
  GameInThisProcess(const std::string& folder, const std::string& display, const std::string& home) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (home + "/audio.raw").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    // As a fresh process starts them, whatever ran in this one before.
    state::ResetGameState();
    sound::ResetMusicPlayer();
    game::ResetGameScreenState();
    menu::ResetMenuState();
    game_ = std::thread([this, folder] {
      app::StartOptions options;
      options.game_folder = folder;
      options.settings_file = app::DefaultSettingsPath();
      options.settings = app::ReadSettings(*options.settings_file);
      auto desktop = platform::CreateSdlBackend();
      status_ = app::RunKorvelna(*desktop, options);
      desktop.reset();
      // SDL keeps data of its own for each thread that calls it (its error text, say) and
      // frees it at a thread's end only for threads it made itself.
      SDL_TLSCleanup();
      ended_ = true;
    });
    for (auto end = Clock::now() + 10s; !platform::Application::Current() && Clock::now() < end;)
      std::this_thread::sleep_for(10ms);
  }
  ~GameInThisProcess() {
    // The pad goes while the game's joystick system still runs: the game started it, and it
    // ends it.
    if (pad_) SDL_JoystickClose(pad_);
    if (!ended_ && platform::Application::Current()) Ask([] { platform::Application::Current()->Terminate(); });
    if (game_.joinable()) game_.join();
  }

  void PlugInPad() {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.button_mask = (1u << desc.nbuttons) - 1;
    desc.axis_mask = (1u << desc.naxes) - 1;
    desc.name = "Korvelna's test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index);
    ASSERT_TRUE(pad_) << SDL_GetError();
  }

  // Runs `question` on the game's message loop and waits for its answer.
  template <class F>
  auto Ask(F question) -> decltype(question()) {
    auto promise = std::make_shared<std::promise<decltype(question())>>();
    auto answer = promise->get_future();
    platform::Application::Current()->Post([promise, question] {
      if constexpr (std::is_void_v<decltype(question())>) {
        question();
        promise->set_value();
      } else {
        promise->set_value(question());
      }
    });
    if (answer.wait_for(10s) != std::future_status::ready) throw std::runtime_error("the game does not answer");
    return answer.get();
  }
  bool WaitFor(const std::function<bool()>& seen, std::chrono::seconds limit = 20s) {
    for (auto end = Clock::now() + limit; Clock::now() < end; std::this_thread::sleep_for(50ms))
      if (Ask(seen)) return true;
    return false;
  }
  platform::Point Pointer() {
    return Ask([] { return platform::Application::Current()->Input().Pointer(); });
  }
  std::string TopForm() {
    return Ask([] {
      const auto* top = platform::Application::Current()->Forms().Top();
      return top ? top->Name() : std::string();
    });
  }

  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(pad_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Press(SDL_GameControllerButton button) {
    Button(button, true);
    std::this_thread::sleep_for(60ms);
    Button(button, false);
    std::this_thread::sleep_for(60ms);
  }
  // A finger on the window at a point of the game's picture (the window is the picture's size).
  void Touch(Uint32 type, platform::Point at) {
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 7;
    event.tfinger.x = (at.x + 0.5f) / 1024.0f;
    event.tfinger.y = (at.y + 0.5f) / 768.0f;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    event.tfinger.windowID = SDL_GetWindowID(SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus());
    SDL_PushEvent(&event);
    std::this_thread::sleep_for(40ms);
  }
  void Tap(platform::Point at) {
    Touch(SDL_FINGERDOWN, at);
    Touch(SDL_FINGERUP, at);
  }

  void Axis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(pad_, axis, static_cast<Sint16>(value));
  }

  // Aims as a player does: the left stick pushed harder the further the target, then the
  // right stick, which aims slowly, for the last pixels. (The d-pad would move a focused list.)
  void MoveTo(platform::Point target) {
    Steer(target, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, 3,
          [](int d) { return std::min(32767, platform::PadPointer::kDeadZone + 1500 + std::abs(d) * 250); });
    Steer(target, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, 0,
          [](int) { return platform::PadPointer::kDeadZone + 6000; });
  }
  void Steer(platform::Point target, SDL_GameControllerAxis x_axis, SDL_GameControllerAxis y_axis, int near,
             const std::function<int(int)>& push) {
    auto towards = [&](int d) { return std::abs(d) <= near ? 0 : (d > 0 ? push(d) : -push(d)); };
    for (auto end = Clock::now() + 20s; Clock::now() < end; std::this_thread::sleep_for(20ms)) {
      const platform::Point at = Pointer();
      if (std::abs(target.x - at.x) <= near && std::abs(target.y - at.y) <= near) break;
      Axis(x_axis, towards(target.x - at.x));
      Axis(y_axis, towards(target.y - at.y));
    }
    Axis(x_axis, 0);
    Axis(y_axis, 0);
    std::this_thread::sleep_for(50ms);
  }

  std::optional<int> WaitForEnd(std::chrono::seconds limit) {
    for (auto end = Clock::now() + limit; !ended_ && Clock::now() < end;) std::this_thread::sleep_for(50ms);
    if (!ended_) return std::nullopt;
    game_.join();
    return status_;
  }

 private:
  std::thread game_;
  std::atomic<bool> ended_{false};
  int status_ = -1;
  SDL_Joystick* pad_ = nullptr;
};

class PadAndTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fixture::ProgramsPresent({"Xvfb", "xdpyinfo", "import"})) GTEST_SKIP() << "Xvfb or ImageMagick is missing";
    fs::copy(KORVELNA_GAME_DIR, Game(), fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(Game()))
      if (entry.path().filename().string().rfind("slot", 0) == 0) fs::remove(entry.path());
  }
  std::string Game() const { return dir_.Path() + "/game"; }
  fixture::TempDir dir_;
};

TEST_F(PadAndTouch, APadAlonePlaysFilmMenuNewGameAFindEscASaveAndTheExit) {
  const fixture::DemoGame demo(KORVELNA_GAME_DIR);
  const game::TObgektTupe& object = demo.objects.at(0);
  const auto object_point = fixture::PointOf(demo.scene_mask, object.MaskColor);
  ASSERT_TRUE(object_point);

  fixture::XServer x;
  ASSERT_TRUE(x.Ready());
  GameInThisProcess game(Game(), x.Display(), dir_.Path());

  // The pad plugged in while the opening film plays, which A skips as a click does.
  ASSERT_TRUE(game.WaitFor([] { return platform::Application::Current()->Forms().Top() != nullptr; }));
  game.PlugInPad();
  std::this_thread::sleep_for(200ms);
  game.Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(game.WaitFor([] { return menu::Form2 && menu::Form2->Visible(); })) << "the menu after the film";
  std::this_thread::sleep_for(1200ms);  // past the transition

  // The cursor shows where the pad points, over the picture.
  const platform::Point plain{50, 500};
  game.MoveTo(plain);
  const auto shot = x.ShotWhen(dir_.Path() + "/cursor.ppm", 5s, [&](const fixture::Screenshot& s) {
    return s.Pixel(plain.x + 40, plain.y + 40) == demo.menu_background.Pixel(plain.x + 40, plain.y + 40);
  });
  int cursor_pixels = 0;
  for (int y = plain.y - 16; y < plain.y + 16; ++y)
    for (int x_ = plain.x - 16; x_ < plain.x + 16; ++x_)
      cursor_pixels += shot.Pixel(x_, y) != demo.menu_background.Pixel(x_, y);
  EXPECT_GT(cursor_pixels, 10) << "the hand cursor drawn where the pad points";

  // New game, and the first object found.
  game.MoveTo(demo.Region(menu::kNewGameRegion));
  game.Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(game.WaitFor([] { return game::Form1 && game::Form1->Visible() && state::CurrentLevel == 1; }));
  std::this_thread::sleep_for(1200ms);
  game.MoveTo(*object_point);
  game.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(game.WaitFor([] { return game::LevelObjects[0].Found; }, 5s)) << "A finds what the pad points at";
  std::this_thread::sleep_for(1500ms);

  // B is Esc: the menu again.
  game.Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_TRUE(game.WaitFor([] { return menu::Form2->Visible(); }));
  std::this_thread::sleep_for(1200ms);

  // The save panel, a row chosen with the d-pad, and the save.
  game.MoveTo(demo.Region(menu::kSaveRegion));
  game.Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(game.WaitFor([] { return menu::Form2->ListBox1.Visible(); }, 5s));
  game.MoveTo({menu::kListBounds.x + 30, menu::kListBounds.y + 10});
  game.Press(SDL_CONTROLLER_BUTTON_A);
  game.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  game.Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_TRUE(game.WaitFor([] { return menu::Form2->ListBox1.ItemIndex() == 2; }, 5s)) << "the d-pad moves the row";
  game.MoveTo(demo.Region(menu::kConfirmRegion));
  game.Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(game.WaitFor([] { return menu::Form2->ListBox1.Items()[2] != menu::Form2->ListBox1.Items()[0]; }, 5s))
      << "the third row shows the save's date";
  bool saved = false;
  for (const auto& [path, bytes] : fixture::SlotFiles(Game(), dir_.Path() + "/data"))
    saved |= fs::path(path).filename() == "slot2";
  EXPECT_TRUE(saved) << "the third slot's file is written";

  // The right shoulder and the left: the music's volume, kept in the settings file.
  game.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  game.Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  game.Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);

  game.MoveTo(demo.Region(menu::kExitRegion));
  game.Press(SDL_CONTROLLER_BUTTON_A);
  const std::optional<int> status = game.WaitForEnd(20s);
  ASSERT_TRUE(status) << "the exit region ends the game";
  EXPECT_EQ(*status, 0);
  const app::SettingsRead kept = app::ReadSettings(dir_.Path() + "/config/korvelna/settings.ini");
  EXPECT_TRUE(kept.problem.empty()) << kept.problem;
  EXPECT_EQ(kept.settings.music_volume, 90);
}

TEST_F(PadAndTouch, AFingerTapsThroughTheMenuToAFindAndADragOnlyMovesThePointer) {
  const fixture::DemoGame demo(KORVELNA_GAME_DIR);
  const auto object_point = fixture::PointOf(demo.scene_mask, demo.objects.at(0).MaskColor);
  ASSERT_TRUE(object_point);
  fixture::XServer x;
  ASSERT_TRUE(x.Ready());
  GameInThisProcess game(Game(), x.Display(), dir_.Path());
  ASSERT_TRUE(game.WaitFor([] { return platform::Application::Current()->Forms().Top() != nullptr; }));
  std::this_thread::sleep_for(300ms);
  game.Tap({512, 384});
  ASSERT_TRUE(game.WaitFor([] { return menu::Form2 && menu::Form2->Visible(); })) << "a tap skips the film";
  std::this_thread::sleep_for(1200ms);
  game.Tap(demo.Region(menu::kNewGameRegion));
  ASSERT_TRUE(game.WaitFor([] { return game::Form1->Visible() && state::CurrentLevel == 1; }));
  std::this_thread::sleep_for(1200ms);

  game.Touch(SDL_FINGERDOWN, {700, 100});
  game.Touch(SDL_FINGERMOTION, {600, 150});
  game.Touch(SDL_FINGERMOTION, *object_point);
  game.Touch(SDL_FINGERUP, *object_point);
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(game.Ask([] { return game::LevelObjects[0].Found; })) << "a drag finds nothing";
  const platform::Point at = game.Pointer();
  EXPECT_EQ(at.x, object_point->x);
  EXPECT_EQ(at.y, object_point->y);
  game.Tap(*object_point);
  EXPECT_TRUE(game.WaitFor([] { return game::LevelObjects[0].Found; }, 5s)) << "a tap finds";
}

}  // namespace
