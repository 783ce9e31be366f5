// The application's side of pads, fingers and the desktop's own keys: what a form receives,
// where the cursor is shown, the input filter, and a picture shown over the screen for a while.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"

namespace {

using platform::Application;
using platform::HeadlessBackend;
using platform::InputEvent;
using platform::InputKind;
using platform::PadAxis;
using platform::PadButton;
namespace vk = platform::vk;

// Every handler appends to the one log in the order it is called, so comparing that vector checks
// the order of events as well as their contents.
struct RecordingForm : platform::Form {
  RecordingForm(Application& app, std::vector<std::string>& log) : Form(app, "Recording"), log(log) {}
  void FormMouseDown(int x, int y) override { log.push_back("down " + std::to_string(x) + "," + std::to_string(y)); }
  void FormClick() override { log.push_back("click"); }
  void FormKeyDown(int& key) override { log.push_back("key " + std::to_string(key)); }
  // The cast keeps a character above 127 from being logged as a negative number where char is
  // signed.
  void FormKeyPress(char& c) override { log.push_back("char " + std::to_string(int(static_cast<unsigned char>(c)))); }
  // A reference to the fixture's vector, so a test reads what the form received without holding
  // the form itself.
  std::vector<std::string>& log;
};

struct PointerInput : ::testing::Test {
  HeadlessBackend desktop;
  Application app{desktop};
  std::vector<std::string> log;

  // The messages of showing the form are handled here, so a test starts with that work behind it.
  void SetUp() override {
    app.CreateForm<RecordingForm>(log).Show();
    app.ProcessMessages();
  }
  void Pad(InputKind kind, int control, int value = 0) {
    InputEvent e{kind};
    e.key = control;
    e.value = value;
    desktop.Inject(e);
  }
  void Button(PadButton b) {
    Pad(InputKind::PadButtonDown, static_cast<int>(b));
    Pad(InputKind::PadButtonUp, static_cast<int>(b));
  }
  // The loop runs on its own for `ms` of the virtual clock.
  void Run(std::uint64_t ms) {
    // The end is fixed first. Whenever the loop idles, the handler moves the clock to the next
    // deadline or to the end, whichever is earlier, so timed work runs at its own moment and the
    // clock never passes the end through this handler.
    const std::uint64_t end = desktop.NowMs() + ms;
    desktop.SetIdleHandler([&](std::optional<std::uint64_t> deadline) {
      desktop.AdvanceTo(deadline && *deadline < end ? *deadline : end);
      return true;
    });
    // Reaching the end is not enough: work that falls due at exactly that time must also be
    // handled before the caller looks at the result.
    app.RunUntil([&] { return desktop.NowMs() >= end && !app.HasPendingWork(); });
    // The handler refers to this call's local end, so it must not stay installed after the return.
    desktop.SetIdleHandler(nullptr);
  }
};

TEST_F(PointerInput, AStickMovesThePointerAsTimePassesAndTheCursorShowsWhereItPoints) {
  desktop.Inject(InputEvent{InputKind::MouseMove, 100, 200});
  Pad(InputKind::PadAxis, static_cast<int>(PadAxis::LeftX), 32767);
  Run(250);
  // Centring the stick stops the movement. The 500 ms that follow would carry the pointer far
  // outside the tolerance if it still drifted.
  Pad(InputKind::PadAxis, static_cast<int>(PadAxis::LeftX), 0);
  Run(500);
  EXPECT_NEAR(app.Input().Pointer().x, 100 + 250, 20) << "on from where the mouse left it, a pixel a millisecond";
  EXPECT_EQ(app.Input().Pointer().y, 200);
  ASSERT_TRUE(desktop.PointerShownAt());
  EXPECT_EQ(desktop.PointerShownAt()->x, app.Input().Pointer().x);

  Button(PadButton::A);
  Button(PadButton::B);
  app.ProcessMessages();
  // The position is read back, since the x reached is known only to within 20 pixels. A clicks
  // there; B arrives as Escape, both as key 27 and as character 27.
  const std::string at = std::to_string(app.Input().Pointer().x) + ",200";
  EXPECT_EQ(log, (std::vector<std::string>{"down " + at, "click", "key 27", "char 27"}));
}

TEST_F(PointerInput, AFingerTapsWhereItTouchesAndDragsThePointer) {
  desktop.Inject(InputEvent{InputKind::TouchDown, 600, 500});
  // Lifting 2 pixels right and 1 down from the touch still counts as a tap, reported where the
  // finger first landed. The second gesture travels 70 by 80 pixels, so it moves the pointer and
  // clicks nothing.
  desktop.Inject(InputEvent{InputKind::TouchUp, 602, 501});
  desktop.Inject(InputEvent{InputKind::TouchDown, 10, 10});
  desktop.Inject(InputEvent{InputKind::TouchMove, 80, 90});
  desktop.Inject(InputEvent{InputKind::TouchUp, 80, 90});
  app.ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"down 600,500", "click"}));
  EXPECT_EQ(app.Input().Pointer().x, 80);
  EXPECT_EQ(app.Input().Pointer().y, 90);
}

TEST_F(PointerInput, TheFilterTakesItsKeysWithTheirCharactersAndAllFocusChanges) {
  std::vector<std::string> taken;
  app.Input().SetInputFilter([&](const InputEvent& e) {
    if (e.kind == InputKind::FocusLost) taken.push_back("focus lost");
    // A focus change is noted and then declined like any other event; only the plus key is taken.
    if (e.kind != InputKind::KeyDown || e.key != vk::kOemPlus) return false;
    taken.push_back("plus");
    return true;
  });
  // The filter returns false for both KeyPress events, yet the form sees only the second: taking a
  // key down also takes the character that follows it. A passes whole, as key 65 and character 97.
  for (auto [key, character] : {std::pair{vk::kOemPlus, '+'}, std::pair{int('A'), 'a'}}) {
    InputEvent down{InputKind::KeyDown};
    down.key = key;
    InputEvent press{InputKind::KeyPress};
    press.character = character;
    desktop.Inject(down);
    desktop.Inject(press);
  }
  desktop.Inject(InputEvent{InputKind::FocusLost});
  app.ProcessMessages();
  EXPECT_EQ(taken, (std::vector<std::string>{"plus", "focus lost"}));
  EXPECT_EQ(log, (std::vector<std::string>{"key 65", "char 97"}));
}

TEST_F(PointerInput, AnOverlayShowsOverTheScreenForItsTimeThenGoes) {
  platform::Picture bar;
  bar.SetSize(20, 10);
  bar.Fill(platform::RGB(1, 2, 3));
  // The bar covers x 900 to 919 and y 30 to 39, so the sampled pixel 905,35 lies inside it.
  app.Compositor().ShowOverlay(std::move(bar), {900, 30}, 1000);
  platform::Picture frame;
  app.Compositor().ComposeFrame(frame);
  EXPECT_EQ(frame.Pixel(905, 35), platform::RGB(1, 2, 3));
  // Together the two runs bracket the lifetime: at 999 ms the bar is still composed, at 1000 ms it
  // is gone.
  Run(999);
  app.Compositor().ComposeFrame(frame);
  EXPECT_EQ(frame.Pixel(905, 35), platform::RGB(1, 2, 3));
  Run(1);
  app.Compositor().ComposeFrame(frame);
  EXPECT_NE(frame.Pixel(905, 35), platform::RGB(1, 2, 3));
}

}  // namespace
