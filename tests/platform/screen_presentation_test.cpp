// What the loop hands the desktop: only the parts of the frame that changed, nothing when
// nothing did, nothing while the window does not show, and what changed meanwhile once it
// shows again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/forms/control.h"
#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"
#include "platform/loop/timer.h"

namespace {

using platform::Rect;
constexpr platform::TColor kRed = platform::RGB(220, 20, 20);
constexpr platform::TColor kGreen = platform::RGB(20, 200, 20);

// A desktop that notes the rectangles of every present and can be minimised.
class WatchedDesktop : public platform::HeadlessBackend {
 public:
  bool WantsFrames() override { return showing; }
  void Present(const platform::Picture& frame, const std::vector<Rect>& changed) override {
    presents.push_back(changed);
    HeadlessBackend::Present(frame, changed);
  }
  bool showing = true;
  std::vector<std::vector<Rect>> presents;
};

class Square : public platform::Control {
 public:
  using Control::Control;
  void Paint(bool) override { Surface().Fill(platform::RGB(0, 0, 200)); }
};

platform::Picture Bar(int width, platform::TColor color) {
  platform::Picture bar;
  bar.SetSize(width, 10);
  bar.Fill(color);
  return bar;
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

class ScreenPresentation : public ::testing::Test {
 protected:
  ScreenPresentation() : form(app.CreateForm<platform::Form>("Main")) {
    form.Show();
    app.ProcessMessages();
    desktop.presents.clear();
  }
  // One turn of the loop: what is pending is handled, then presented.
  void Turn() { app.ProcessMessages(); }

  // Whether what the desktop was handed, frame over frame, is the picture composed whole.
  bool PresentedIsWhole() {
    platform::Picture whole;
    app.Compositor().ComposeFrame(whole);
    const platform::Picture& shown = desktop.PresentedFrame();
    for (int y = 0; y < whole.Height(); ++y)
      for (int x = 0; x < whole.Width(); ++x)
        if (shown.Pixel(x, y) != whole.Pixel(x, y)) return false;
    return true;
  }

  WatchedDesktop desktop;
  platform::Application app{desktop};
  platform::Form& form;
};

TEST_F(ScreenPresentation, OnlyTheDrawnRectanglesArePresentedAndNothingWhenNothingChanged) {
  form.Canvas().FillRect(Rect{10, 20, 30, 40}, kRed);
  form.Canvas().SetPixel(900, 700, kRed);
  Turn();
  ASSERT_EQ(desktop.presents.size(), 1u);
  const auto& rects = desktop.presents[0];
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_TRUE(SameRect(rects[0], Rect{10, 20, 30, 40}));
  EXPECT_TRUE(SameRect(rects[1], Rect{900, 700, 1, 1}));
  EXPECT_EQ(desktop.PresentedFrame().Pixel(900, 700), kRed);

  // A timer that draws nothing costs no frame.
  platform::Timer idle(app, 50, [] {});
  idle.SetEnabled(true);
  for (int i = 0; i < 5; ++i) {
    desktop.AdvanceTo(desktop.NowMs() + 50);
    Turn();
  }
  EXPECT_EQ(desktop.presents.size(), 1u);
}

TEST_F(ScreenPresentation, AControlShowsAndGoesWithinItsBounds) {
  Square square(form);
  square.SetBounds(100, 100, 20, 20);
  Turn();
  ASSERT_FALSE(desktop.presents.empty());
  EXPECT_EQ(desktop.PresentedFrame().Pixel(110, 110), platform::RGB(0, 0, 200));
  for (const Rect& r : desktop.presents.back()) EXPECT_LE(r.width * r.height, 20 * 20 + 4096);
  square.SetVisible(false);
  Turn();
  EXPECT_EQ(desktop.PresentedFrame().Pixel(110, 110), form.ClientColor());
}

// The film's form lives outside the application's list of forms, for the length of its film.
TEST_F(ScreenPresentation, AFormOwnedElsewhereIsPresentedWhileItShows) {
  auto film = std::make_unique<platform::Form>(app, "Film");
  film->Show();
  Turn();
  film->Canvas().FillRect(Rect{500, 400, 8, 8}, kGreen);
  Turn();
  EXPECT_EQ(desktop.PresentedFrame().Pixel(503, 403), kGreen);
  film.reset();
  Turn();
  EXPECT_EQ(desktop.PresentedFrame().Pixel(503, 403), form.ClientColor());
}

// The volume bar: its area counts as changed when it shows, when another replaces it and when
// its time runs out; between, the screen's own changes are presented beneath it.
TEST_F(ScreenPresentation, AnOverlayShownReplacedAndGoneIsPresentedAsTheWholeFrame) {
  app.Compositor().ShowOverlay(Bar(40, kRed), {900, 30}, 1000);
  Turn();
  ASSERT_EQ(desktop.presents.size(), 1u);
  for (const Rect& r : desktop.presents[0]) EXPECT_LE(r.width * r.height, 40 * 10 + 4096);
  EXPECT_EQ(desktop.PresentedFrame().Pixel(905, 35), kRed);
  form.Canvas().FillRect(Rect{880, 20, 100, 30}, kGreen);
  Turn();
  EXPECT_TRUE(PresentedIsWhole()) << "a change beneath the overlay";
  app.Compositor().ShowOverlay(Bar(20, platform::RGB(1, 2, 3)), {890, 25}, 1000);
  Turn();
  EXPECT_EQ(desktop.PresentedFrame().Pixel(930, 35), kGreen) << "the first bar's end, uncovered";
  EXPECT_TRUE(PresentedIsWhole()) << "a bar replaced by a smaller one";
  desktop.AdvanceTo(desktop.NowMs() + 1000);
  Turn();
  EXPECT_EQ(desktop.PresentedFrame().Pixel(895, 30), kGreen) << "the bar gone";
  EXPECT_TRUE(PresentedIsWhole()) << "the bar gone";
}

TEST_F(ScreenPresentation, AMinimisedWindowGetsNothingAndWhatChangedMeanwhileWhenItShows) {
  desktop.showing = false;
  form.Canvas().FillRect(Rect{0, 0, 5, 5}, kRed);
  Turn();
  form.Canvas().FillRect(Rect{1000, 700, 5, 5}, kRed);
  Turn();
  EXPECT_TRUE(desktop.presents.empty());
  desktop.showing = true;
  Turn();
  ASSERT_EQ(desktop.presents.size(), 1u);
  EXPECT_EQ(desktop.PresentedFrame().Pixel(2, 2), kRed);
  EXPECT_EQ(desktop.PresentedFrame().Pixel(1002, 702), kRed);
}

}  // namespace
