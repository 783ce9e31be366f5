// The player's own keys: the volume and its bar, mute, full screen, the focus, a screenshot,
// and that what the player changed is there at the next start.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/player_controls.h"
#include "app/volume_bar.h"
#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"
#include "support/game_fixture.h"

namespace {

using platform::InputEvent;
using platform::InputKind;
namespace vk = platform::vk;

// One run of the game's desktop with the player's keys, the settings read from `path`.
struct GameRun {
  // The order of these members matters: the application is built on the desktop and the controls
  // on the application, and destruction runs the other way round.
  platform::HeadlessBackend desktop;
  platform::Application app{desktop};
  app::PlayerControls controls;

  // The settings are read once, while the run is built, so a test that wants certain settings must
  // write the file first. The read's problem text is dropped here; a test that wants it calls
  // ReadSettings itself.
  GameRun(const std::string& path, const std::string& pictures)
      : controls(app, app::ReadSettings(path).settings, app::PlayerControls::Places{path, pictures}) {}

  // Injects the key and runs the message loop at once, so the next expectation already sees what
  // the key did.
  void Key(int key, bool alt = false) {
    InputEvent e{InputKind::KeyDown};
    e.key = key;
    e.alt = alt;
    desktop.Inject(e);
    app.ProcessMessages();
  }
  void Focus(bool gained) {
    desktop.Inject(InputEvent{gained ? InputKind::FocusGained : InputKind::FocusLost});
    app.ProcessMessages();
  }
  // Composes a fresh frame and samples one point of a segment, counted from 0 and 18 pixels apart:
  // segment 6 lies 14 + 6 * 18 = 122 pixels right of the bar's corner. With no bar up, the same
  // point gives the background.
  platform::TColor BarPixel(int segment) {
    platform::Picture frame;
    app.Compositor().ComposeFrame(frame);
    return frame.Pixel(app::kVolumeBarAt.x + 14 + segment * 18, app::kVolumeBarAt.y + 14);
  }
};

using Volumes = std::pair<int, int>;

TEST(PlayerControls, PlusMinusAndMuteReachTheDesktopWithABarForASecond) {
  fixture::TempDir dir;
  GameRun run(dir.Path() + "/settings.ini", dir.Path());
  EXPECT_EQ(run.desktop.Volumes(), Volumes(100, 100));
  // Taken at segment 0 but compared with segment 6 below, which works as long as the background
  // has one colour across the bar.
  const platform::TColor screen = run.BarPixel(0);  // no bar yet
  run.Key(vk::kOemMinus);
  run.Key(vk::kSubtract);
  run.Key(vk::kVolumeDown);  // the pad's left shoulder
  EXPECT_EQ(run.desktop.Volumes(), Volumes(70, 100)) << "the music's volume, a tenth a press";
  EXPECT_NE(run.BarPixel(6), screen);
  EXPECT_NE(run.BarPixel(6), run.BarPixel(7)) << "seven of ten segments lit";
  // The headless clock is moved by hand, so the second costs no real time; the loop must run
  // afterwards for the bar's end to take effect.
  run.desktop.AdvanceTo(run.desktop.NowMs() + app::kVolumeBarMs);
  run.app.ProcessMessages();
  EXPECT_EQ(run.BarPixel(6), screen) << "the bar goes after a second";

  run.Key('M');
  EXPECT_EQ(run.desktop.Volumes(), Volumes(0, 0));
  run.Key('M');
  EXPECT_EQ(run.desktop.Volumes(), Volumes(70, 100));
  // Muted at 70, then one press up: the step counts from the kept volume, 70 + 10 = 80, not from
  // the silent 0.
  run.Key('M');
  run.Key(vk::kOemPlus);
  EXPECT_EQ(run.desktop.Volumes(), Volumes(80, 100)) << "a change of volume ends a mute";
  // From 80 two presses reach 100; the other three must leave it there.
  for (int i = 0; i < 5; ++i) run.Key(vk::kVolumeUp);
  EXPECT_EQ(run.desktop.Volumes(), Volumes(100, 100));
}

TEST(PlayerControls, LosingTheFocusMutesOnlyWhereTheSettingsAsk) {
  fixture::TempDir dir;
  {
    GameRun run(dir.Path() + "/settings.ini", dir.Path());
    run.Focus(false);
    EXPECT_EQ(run.desktop.Volumes(), Volumes(100, 100)) << "off by default, as the original played on";
  }
  // Only the sound volume is given, so the music keeps its default of 100, and the return of the
  // focus below must bring back 100 and 50, not two equal volumes.
  dir.WriteFile("settings.ini", "[sound]\nmute_when_inactive = yes\nsound_volume = 50\n");
  GameRun run(dir.Path() + "/settings.ini", dir.Path());
  run.Focus(false);
  EXPECT_EQ(run.desktop.Volumes(), Volumes(0, 0));
  run.Focus(true);
  EXPECT_EQ(run.desktop.Volumes(), Volumes(100, 50));
}

TEST(PlayerControls, WhatThePlayerChangedIsThereAtTheNextStart) {
  fixture::TempDir dir;
  const std::string path = dir.Path() + "/config/korvelna/settings.ini";
  {
    GameRun run(path, dir.Path());
    // Three toggles, two by F11 and one by Alt+Enter, end in full screen. Were Alt+Enter ignored,
    // the second F11 would end in a window and the check of the next run would fail.
    run.Key(vk::kF11);
    EXPECT_TRUE(run.desktop.FullScreen());
    run.Key(vk::kReturn, /*alt=*/true);
    run.Key(vk::kF11);
    run.Key(vk::kOemMinus);
    run.Key('M');
  }
  // Mute is kept beside the volume, not as a volume of 0: this run starts silent, and M brings
  // back the 90 set before.
  GameRun next(path, dir.Path());
  EXPECT_EQ(next.controls.Current().full_screen, std::optional<bool>(true));
  EXPECT_TRUE(next.controls.Current().muted);
  EXPECT_EQ(next.desktop.Volumes(), Volumes(0, 0));
  next.Key('M');
  EXPECT_EQ(next.desktop.Volumes(), Volumes(90, 100));

  // A damaged file: its report, and the defaults, then a change writes a sound file again.
  dir.WriteFile("config/korvelna/settings.ini", "[sound]\nmusic_volume = 40\nmuted = maybe\n");
  const app::SettingsRead damaged = app::ReadSettings(path);
  EXPECT_NE(damaged.problem.find("muted is \"maybe\""), std::string::npos);
  GameRun after(path, dir.Path());
  EXPECT_EQ(after.desktop.Volumes(), Volumes(40, 100));
  // One press from the 40 that was still readable gives 50, and the write replaces the whole file,
  // so the bad muted line is gone.
  after.Key(vk::kOemPlus);
  EXPECT_TRUE(app::ReadSettings(path).problem.empty());
  EXPECT_EQ(app::ReadSettings(path).settings.music_volume, 50);
}

TEST(PlayerControls, F12KeepsThePictureThePlayerSeesAsAPngInThePicturesFolder) {
  fixture::TempDir dir;
  GameRun run(dir.Path() + "/settings.ini", dir.Path() + "/Pictures");
  run.Key(vk::kOemMinus);  // the bar is part of what the player sees
  platform::Picture frame;
  run.app.Compositor().ComposeFrame(frame);
  testing::internal::CaptureStderr();
  run.Key(vk::kF12);
  const std::string said = testing::internal::GetCapturedStderr();

  std::vector<std::filesystem::path> files;
  // The test never makes this folder, and the iterator throws if it is missing, so the screenshot
  // has to create it.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path() + "/Pictures")) files.push_back(entry);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  EXPECT_NE(said.find(files[0].string()), std::string::npos) << "standard error says where: " << said;
  SDL_Surface* png = IMG_Load(files[0].c_str());
  ASSERT_TRUE(png) << IMG_GetError();
  // Three bytes a pixel in the order red, green, blue, whatever format the PNG was loaded in; the
  // comparison below depends on that layout.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(png);
  ASSERT_EQ(rgb->w, 1024);
  ASSERT_EQ(rgb->h, 768);
  int differing = 0;
  for (int y = 0; y < rgb->h; ++y)
    for (int x = 0; x < rgb->w; ++x) {
      // Rows are stepped by pitch, not by width * 3, since SDL may pad them.
      const auto* p = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
      // Adds 1 for a differing pixel, so a bad picture gives one failure with a count instead of
      // up to 786432 failures.
      differing += platform::RGB(p[0], p[1], p[2]) != frame.Pixel(x, y);
    }
  SDL_FreeSurface(rgb);
  EXPECT_EQ(differing, 0);

  run.Key(vk::kF12);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() + "/Pictures"), {}), 2)
      << "a second screenshot in the same second gets a name of its own";
}

}  // namespace
