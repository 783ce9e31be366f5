// Films on the real desktop (dummy video, SDL's disk audio driver): FFmpeg's pictures reach
// the film form on the film's clock, its sound reaches the output over the music, and a
// click stops both at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "film/film_form.h"
#include "platform/loop/application.h"
#include "platform/loop/timer.h"
#include "platform/sdl/sdl_backend.h"
#include "sound/music.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRate = 44100;

// Two seconds: red for the first, blue for the second, a 660 Hz tone throughout.
std::vector<std::uint8_t> RedThenBlueFilm() {
  fixture::FilmSpec spec;
  spec.width = 320;
  spec.height = 240;
  spec.fps = 25;
  spec.frames = 50;
  spec.tone_hz = 660;
  spec.draw = [](int frame, platform::Picture& picture) {
    picture.Fill(frame < 25 ? platform::RGB(220, 30, 30) : platform::RGB(30, 30, 220));
  };
  return fixture::EncodeFilm(spec);
}

long MsSince(Clock::time_point start, Clock::time_point t) {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(t - start).count());
}

struct SdlFilm : ::testing::Test {
  fixture::TempDir dir;
  std::string output = dir.Path() + "/out.raw";

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    dir.WriteFile("film.avi", RedThenBlueFilm());
    dir.WriteFile("music.mp3", fixture::ToneMp3(6000, 440));
  }
  std::vector<std::uint8_t> Output() {
    std::ifstream in(output, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(SdlFilm, PicturesFollowTheFilmsClockAndItsSoundPlaysOverTheMusic) {
  struct Seen {
    long at;
    platform::TColor centre;
  };
  std::vector<Seen> seen;
  long returned = 0;
  {
    auto backend = platform::CreateSdlBackend();
    platform::Application app(*backend);
    platform::Form& owner = app.CreateForm<platform::Form>("Owner");
    owner.Show();
    sound::PlayMusic(dir.Path() + "/music.mp3");
    Clock::time_point start;
    platform::Timer look(app, 100, [&] {
      if (!film::VidForm) return;
      platform::Picture frame;
      app.Compositor().ComposeFrame(frame);
      seen.push_back({MsSince(start, Clock::now()), frame.Pixel(512, 384)});
    });
    look.SetEnabled(true);
    start = Clock::now();
    film::PlayFilm(owner, dir.Path() + "/film.avi");
    returned = MsSince(start, Clock::now());
    EXPECT_TRUE(app.Errors().Log().empty());
    sound::ResetMusicPlayer();
  }
  // The pictures follow the film's sound as the output takes it, which on a busy machine
  // may fall a little behind the wall clock; so the bounds are wide, the order strict.
  EXPECT_GE(returned, 1900);
  EXPECT_LT(returned, 4000);
  int red = 0, blue = 0;
  long first_blue = -1;
  for (const Seen& s : seen) {
    const bool is_red = platform::RedOf(s.centre) > 180 && platform::BlueOf(s.centre) < 80;
    const bool is_blue = platform::BlueOf(s.centre) > 180 && platform::RedOf(s.centre) < 80;
    if (is_blue && first_blue < 0) first_blue = s.at;
    if (is_red) {
      EXPECT_LT(first_blue, 0) << "red again at " << s.at << " ms";
    }
    if (s.at > 600) {
      EXPECT_TRUE(is_red || is_blue) << s.at << " ms: " << std::hex << s.centre;
    }
    red += is_red;
    blue += is_blue;
  }
  EXPECT_GE(red, 4);
  EXPECT_GE(blue, 4);
  EXPECT_GE(first_blue, 950) << "the second second of the film";
  EXPECT_LT(first_blue, 1900);

  const std::vector<std::uint8_t> pcm = Output();
  const std::vector<int> peaks = fixture::PeakLevels(pcm, kRate / 100);
  std::size_t first = 0;
  while (first < peaks.size() && peaks[first] < 1000) ++first;
  ASSERT_LT(first, peaks.size()) << "silent output";
  const std::size_t at = first * kRate / 100;
  const std::size_t window = kRate / 2;
  EXPECT_GT(fixture::ToneStrength(pcm, at + kRate / 4, window, 660, kRate), 0.1) << "the film's sound";
  EXPECT_GT(fixture::ToneStrength(pcm, at + kRate / 4, window, 440, kRate), 0.1) << "the music under it";
}

TEST_F(SdlFilm, AClickStopsThePicturesAndTheSoundAtOnce) {
  long returned = 0;
  std::size_t output_at_click = 0;
  {
    auto backend = platform::CreateSdlBackend();
    platform::Application app(*backend);
    platform::Form& owner = app.CreateForm<platform::Form>("Owner");
    owner.Show();
    const Clock::time_point start = Clock::now();
    platform::Timer click(app, 700, [&] {
      if (!film::VidForm) return;
      output_at_click = Output().size();
      film::VidForm->Panel1Click();
    });
    click.SetEnabled(true);
    film::PlayFilm(owner, dir.Path() + "/film.avi");
    returned = MsSince(start, Clock::now());
    // More output, for the test to hear silence in.
    app.Pause(800);
  }
  EXPECT_GE(returned, 650);
  EXPECT_LT(returned, 1000);
  const std::vector<std::uint8_t> pcm = Output();
  ASSERT_GT(pcm.size(), output_at_click + kRate * 4 * 4 / 10) << "less than 0.4 s written after the click";
  const std::size_t clicked = output_at_click / 4;
  EXPECT_GT(fixture::ToneStrength(pcm, clicked - kRate / 4, kRate / 5, 660, kRate), 0.1) << "playing before";
  // SDL's output buffer may hold a few dozen milliseconds written before the click.
  EXPECT_LT(fixture::ToneStrength(pcm, clicked + kRate / 10, kRate / 4, 660, kRate), 0.01) << "silent after";
}

// With no sound output the pictures run on the steady clock and the film ends on time.
TEST_F(SdlFilm, WithoutASoundOutputThePicturesRunOnTheSteadyClock) {
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  testing::internal::CaptureStderr();
  std::vector<platform::TColor> seen;
  long returned = 0;
  {
    auto backend = platform::CreateSdlBackend();
    platform::Application app(*backend);
    platform::Form& owner = app.CreateForm<platform::Form>("Owner");
    owner.Show();
    platform::Timer look(app, 250, [&] {
      if (!film::VidForm) return;
      platform::Picture frame;
      app.Compositor().ComposeFrame(frame);
      seen.push_back(frame.Pixel(512, 384));
    });
    look.SetEnabled(true);
    const Clock::time_point start = Clock::now();
    film::PlayFilm(owner, dir.Path() + "/film.avi");
    returned = MsSince(start, Clock::now());
    EXPECT_TRUE(app.Errors().Log().empty());
  }
  testing::internal::GetCapturedStderr();
  EXPECT_GE(returned, 1900);
  EXPECT_LT(returned, 3000);
  ASSERT_GE(seen.size(), 5u);
  EXPECT_GT(platform::RedOf(seen[1]), 180) << std::hex << seen[1];
  EXPECT_GT(platform::BlueOf(seen.back()), 180) << std::hex << seen.back();
}

}  // namespace
