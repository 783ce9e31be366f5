/*
 * Runs the SDL backend through presenting, polling, waiting, waking and file drops, and checks the
 * letterbox arithmetic on its own without a backend. Each backend test gets a new backend, created
 * after the video driver has been chosen through the environment. Timing is checked against the
 * backend's own clock, because a wait returns true both when it is woken and when its deadline
 * passes. Dropped files enter through SDL's event queue and are read back through the backend's
 * calls.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/sdl/letterbox.h"
#include "support/test_system.h"

namespace {

using platform::Point;
using platform::Rect;
using platform::Size;

// The real backend on SDL's dummy video driver: no display needed, no window seen.
class SdlSmoke : public ::testing::Test {
 protected:
  // SDL reads this variable when its video part starts, so it has to be set before SetUp creates
  // the first backend.
  static void SetUpTestSuite() { fixture::SetEnvironment("SDL_VIDEODRIVER", "dummy"); }
  void SetUp() override { backend_ = platform::CreateSdlBackend(); }

  std::unique_ptr<platform::Backend> backend_;
};

TEST_F(SdlSmoke, PresentsPollsAndWaitsForADeadline) {
  platform::Picture frame;
  frame.SetSize(1024, 768);
  frame.Fill(platform::RGB(10, 200, 30));
  backend_->SetTitle("Корвельна");
  backend_->Present(frame, {Rect{0, 0, 1024, 768}});
  backend_->Present(frame, {Rect{0, 0, 1024, 768}});

  std::vector<platform::InputEvent> input;
  backend_->PollInput(input);
  EXPECT_TRUE(input.empty());
  EXPECT_EQ(backend_->TakeCloseRequest(), platform::CloseRequest::None);

  const Size screen = backend_->ScreenSize();
  EXPECT_GT(screen.width, 0);
  EXPECT_GT(screen.height, 0);
  backend_->ChangeDisplayMode({800, 600, 32, 60});
  backend_->ChangeDisplayMode({screen.width, screen.height, 32, 60});
  // Full screen and back may give the window new pixels: the loop is woken once and asked for
  // the whole frame.
  backend_->WaitForWork(backend_->NowMs() + 30);
  // A redraw may or may not be asked for here, so both outcomes are accepted. Taking the request
  // clears it, which the next line checks.
  if (backend_->TakeRedrawRequest()) backend_->Present(frame, {Rect{0, 0, 1024, 768}});
  EXPECT_FALSE(backend_->TakeRedrawRequest());

  const std::uint64_t deadline = backend_->NowMs() + 30;
  // The result is true at a deadline too, so only the clock shows that the wait lasted its full 30
  // ms.
  EXPECT_TRUE(backend_->WaitForWork(deadline));
  EXPECT_GE(backend_->NowMs(), deadline);

  const std::uint64_t before_sleep = backend_->NowMs();
  backend_->Sleep(20);
  EXPECT_GE(backend_->NowMs(), before_sleep + 20);
}

// A wait with no deadline ends only through Wake; several wakes end one wait, not more.
TEST_F(SdlSmoke, WakeFromAnotherThreadEndsAWait) {
  // A minute is far beyond what the test needs: if the earlier wakes were lost, the wait below
  // would run to this time and the comparison with the clock would fail.
  const std::uint64_t far = backend_->NowMs() + 60'000;
  std::thread poster([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    backend_->Wake();
  });
  EXPECT_TRUE(backend_->WaitForWork(std::nullopt));
  // The thread uses the backend, so it must finish before the test goes on and the backend is
  // destroyed.
  poster.join();

  backend_->Wake();
  backend_->Wake();
  EXPECT_TRUE(backend_->WaitForWork(far));
  EXPECT_LT(backend_->NowMs(), far);
  // Two wakes were posted and one wait has used them up. This wait must therefore last until its
  // deadline; a leftover wake would end it early.
  const std::uint64_t deadline = backend_->NowMs() + 20;
  EXPECT_TRUE(backend_->WaitForWork(deadline));
  EXPECT_GE(backend_->NowMs(), deadline) << "a second wake was left over";
}

TEST(Letterbox, KeepsTheAspectRatioAndMapsPointsBack) {
  const Size game{1024, 768};
  struct Case {
    Size output;
    Rect shown;
  };
  // The smaller of the two scales decides the size. For 1920x1080 the height gives 1080/768 =
  // 1.40625, so the width is 1024 * 1.40625 = 1440 and the remaining 480 pixels make two bars of
  // 240.
  const Case cases[] = {
      {{1024, 768}, {0, 0, 1024, 768}},
      {{1920, 1080}, {240, 0, 1440, 1080}},  // bars left and right
      {{1280, 1024}, {0, 32, 1280, 960}},    // bars above and below
      {{512, 384}, {0, 0, 512, 384}},
  };
  for (const Case& c : cases) {
    const Rect r = platform::LetterboxRect(c.output, game);
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}),
              (std::vector<int>{c.shown.x, c.shown.y, c.shown.width, c.shown.height}))
        << c.output.width << "x" << c.output.height;
  }

  const Size wide{1920, 1080};
  // A point on a bar has no place in the picture and becomes an empty vector, so hits and misses
  // can be compared in the same way.
  auto mapped = [&](int x, int y) {
    auto p = platform::OutputToPicture(wide, game, Point{x, y});
    return p ? std::vector<int>{p->x, p->y} : std::vector<int>{};
  };
  EXPECT_EQ(mapped(240, 0), (std::vector<int>{0, 0}));
  // The last shown pixel must map to the last picture pixel: (1679 - 240) * 1024 / 1440 is 1023.3,
  // rounded down to 1023. One pixel further right is already the bar.
  EXPECT_EQ(mapped(1679, 1079), (std::vector<int>{1023, 767}));
  EXPECT_EQ(mapped(960, 540), (std::vector<int>{512, 384}));
  EXPECT_EQ(mapped(239, 500), std::vector<int>{}) << "on the left bar";
  EXPECT_EQ(mapped(1680, 500), std::vector<int>{}) << "on the right bar";

  // The clamped form always gives a point: x 10 is left of the picture and becomes 0, y 2000 is
  // below it and becomes 767.
  const Point clamped = platform::OutputToPictureClamped(wide, game, Point{10, 2000});
  EXPECT_EQ((std::vector<int>{clamped.x, clamped.y}), (std::vector<int>{0, 767}));
}

}  // namespace

namespace {

// A file or folder dropped on the window wakes the loop and is taken once, its path whole;
// dropped text is not taken at all.
TEST_F(SdlSmoke, WhatIsDroppedOnTheWindowIsTakenOnceByItsPath) {
  // Letters outside ASCII and a space, so a path that is cut or converted on the way would not
  // compare equal.
  const std::string folder = "/home/player/\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B/My Game";
  for (const auto& [type, text] : {std::pair{SDL_DROPTEXT, "some text"}, std::pair{SDL_DROPFILE, folder.c_str()}}) {
    SDL_Event event{};
    event.type = type;
    // The text of a drop event is released with SDL_free by whoever receives it, so it is
    // allocated by SDL. If the event is not queued, nobody receives it and it is freed here.
    event.drop.file = SDL_strdup(text);
    if (SDL_PushEvent(&event) != 1) SDL_free(event.drop.file);
  }
  EXPECT_TRUE(backend_->WaitForWork(backend_->NowMs() + 5000));
  std::vector<platform::InputEvent> input;
  // The queued events are polled before the path is asked for. The text was pushed first, so it
  // would be the path returned if it were taken as one.
  backend_->PollInput(input);
  EXPECT_EQ(backend_->TakeDroppedPath(), std::optional<std::string>(folder));
  EXPECT_EQ(backend_->TakeDroppedPath(), std::nullopt);
}

}  // namespace
