// The message loop's promises: order, coalesced ticks, nested loops, caught exceptions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"
#include "platform/loop/timer.h"

namespace {

using platform::Application;
using platform::HeadlessBackend;
using platform::InputEvent;
using platform::InputKind;
using platform::Timer;

struct RecordingForm : platform::Form {
  RecordingForm(Application& app, std::vector<std::string>& log, const std::string& name = "Recording")
      : Form(app, name), log(log) {}
  void FormPaint() override { log.push_back("paint"); }
  void FormClose() override { log.push_back("close " + Name()); }
  void FormClick() override { log.push_back("click"); }
  void FormMouseMove(int x, int y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
  void FormKeyDown(int& key) override {
    if (key == 'X') throw std::runtime_error("handler failed");
    log.push_back("key " + std::to_string(key));
  }
  std::vector<std::string>& log;
};

struct MessageLoop : ::testing::Test {
  HeadlessBackend desktop;
  Application app{desktop};
  std::vector<std::string> log;

  RecordingForm& ShownForm() {
    auto& form = app.CreateForm<RecordingForm>(log);
    form.Show();
    app.ProcessMessages();
    log.clear();
    return form;
  }
  // A main form with a second form shown over it, as the menu and the game screen.
  std::pair<RecordingForm&, RecordingForm&> MenuAndGameShown() {
    auto& menu = app.CreateForm<RecordingForm>(log, "Menu");
    auto& game = app.CreateForm<RecordingForm>(log, "Game");
    menu.Show();
    game.Show();
    app.ProcessMessages();
    log.clear();
    return {menu, game};
  }
  void Key(int key) {
    InputEvent e{InputKind::KeyDown};
    e.key = key;
    desktop.Inject(e);
  }
};

TEST_F(MessageLoop, InputAndPostedMessagesComeBeforePaintsAndPaintsBeforeTicks) {
  auto& form = ShownForm();
  Timer timer(app, 10, [&] { log.push_back("tick"); });
  timer.SetEnabled(true);
  desktop.AdvanceTo(desktop.NowMs() + 10);
  form.Invalidate();
  app.Post([&] { log.push_back("posted"); });
  desktop.Inject(InputEvent{InputKind::MouseMove, 3, 4});
  app.ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"move 3,4", "posted", "paint", "tick"}));
}

TEST_F(MessageLoop, ALoopHeldUpByAPauseDeliversOneTickAfterwards) {
  ShownForm();
  int ticks = 0;
  Timer timer(app, 50, [&] { ++ticks; });
  timer.SetEnabled(true);
  app.Pause(1500);
  app.ProcessMessages();
  EXPECT_EQ(ticks, 1);
  // The next tick falls one interval after the one delivered.
  desktop.AdvanceTo(desktop.NowMs() + 49);
  app.ProcessMessages();
  EXPECT_EQ(ticks, 1);
  desktop.AdvanceTo(desktop.NowMs() + 1);
  app.ProcessMessages();
  EXPECT_EQ(ticks, 2);
}

// Registered first but switched on last: at the moments both are due, the one switched on
// first ticks first, also after switching off and on again.
TEST_F(MessageLoop, TicksDueAtTheSameMomentComeInTheOrderTheTimersWereSwitchedOn) {
  ShownForm();
  Timer late(app, 50, [&] { log.push_back("late"); });
  Timer caption(app, 100, [&] { log.push_back("caption"); });
  Timer animation(app, 50, [&] { log.push_back("animation"); });
  caption.SetEnabled(true);
  animation.SetEnabled(true);
  late.SetEnabled(true);
  const auto at = [&](std::uint64_t ms) {
    log.clear();
    desktop.AdvanceTo(ms);
    app.ProcessMessages();
    return log;
  };
  EXPECT_EQ(at(50), (std::vector<std::string>{"animation", "late"}));
  EXPECT_EQ(at(100), (std::vector<std::string>{"caption", "animation", "late"}));
  caption.SetEnabled(false);
  caption.SetEnabled(true);
  EXPECT_EQ(at(150), (std::vector<std::string>{"animation", "late"}));
  EXPECT_EQ(at(200), (std::vector<std::string>{"animation", "late", "caption"}));
}

TEST_F(MessageLoop, InputDuringAPauseWaitsAndNoHandlerRunsMeanwhile) {
  ShownForm();
  int ticks = 0;
  Timer timer(app, 10, [&] { ++ticks; });
  timer.SetEnabled(true);
  desktop.Inject(InputEvent{InputKind::MouseDown, 1, 1});
  desktop.Inject(InputEvent{InputKind::MouseUp, 1, 1});
  app.Pause(100);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ticks, 0);
  app.ProcessMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));
  EXPECT_EQ(ticks, 1);
}

TEST_F(MessageLoop, ANestedLoopInsideAHandlerKeepsTimersTicking) {
  auto& form = ShownForm();
  int ticks = 0;
  Timer timer(app, 50, [&] { ++ticks; });
  timer.SetEnabled(true);
  bool nested_done = false;
  app.Post([&] {
    // As a film's caller waits for the film: handle messages until something ends it.
    const auto until = desktop.NowMs() + 500;
    app.RunUntil([&] { return desktop.NowMs() >= until; });
    nested_done = true;
  });
  app.RunUntil([&] { return nested_done; });
  EXPECT_EQ(ticks, 10);
  (void)form;
}

TEST_F(MessageLoop, AnExceptionInAHandlerIsReportedAndTheLoopGoesOn) {
  ShownForm();
  Key('X');
  Key('Y');
  app.ProcessMessages();
  ASSERT_EQ(app.Errors().Log(), (std::vector<std::string>{"handler failed"}));
  EXPECT_TRUE(app.Errors().Showing());
  // The forms get no input while the report shows; Enter closes it.
  EXPECT_TRUE(log.empty());
  Key(platform::vk::kReturn);
  Key('Z');
  app.ProcessMessages();
  EXPECT_FALSE(app.Errors().Showing());
  EXPECT_EQ(log, (std::vector<std::string>{"key 90"}));
}

TEST_F(MessageLoop, AnExceptionInACreationHandlerLeavesTheFormUsable) {
  struct FailingForm : platform::Form {
    explicit FailingForm(Application& app) : Form(app, "Failing") {}
    void FormCreate() override { throw std::runtime_error("File not found"); }
  };
  auto& form = app.CreateForm<FailingForm>();
  EXPECT_EQ(app.Errors().Log(), (std::vector<std::string>{"File not found"}));
  EXPECT_EQ(app.MainForm(), &form);
  form.Show();
  EXPECT_EQ(app.Forms().Top(), &form);
}

TEST_F(MessageLoop, ClosingTheMainFormEndsTheLoop) {
  auto& form = ShownForm();
  app.Post([&] { form.Close(); });
  app.Run();
  EXPECT_TRUE(app.Terminated());
  EXPECT_FALSE(form.Visible());
}

// The window's close reaches what shows on top, as each window of the game's desktop took its
// own: an error report takes it as its OK, a form runs its close handler, and only the main
// form's close ends the program. A close of the whole program closes the main form at once.
TEST_F(MessageLoop, AWindowCloseGoesToTheReportOrTheTopFormAndAProgramCloseToTheMainForm) {
  auto [menu, game] = MenuAndGameShown();
  const auto close = [&](platform::CloseRequest request) {
    desktop.RequestClose(request);
    app.ProcessMessages();
  };

  app.Errors().Show("File not found");
  close(platform::CloseRequest::Window);
  EXPECT_FALSE(app.Errors().Showing());
  EXPECT_EQ(app.Forms().Top(), &game) << "the report took the close";

  close(platform::CloseRequest::Window);
  EXPECT_EQ(log, (std::vector<std::string>{"close Game"}));
  EXPECT_FALSE(game.Visible());
  EXPECT_EQ(app.Forms().Top(), &menu);
  EXPECT_FALSE(app.Terminated()) << "a form that is not the main one goes on";

  game.Show();
  log.clear();
  close(platform::CloseRequest::Program);
  EXPECT_EQ(log, (std::vector<std::string>{"close Menu"}));
  EXPECT_TRUE(app.Terminated());
}

TEST_F(MessageLoop, WindowClosesComeOneAfterTheOtherAndOnlyTheMainFormsEndsTheLoop) {
  MenuAndGameShown();
  desktop.RequestClose(platform::CloseRequest::Window);
  desktop.RequestClose(platform::CloseRequest::Window);
  app.RunUntil([] { return false; });
  EXPECT_EQ(log, (std::vector<std::string>{"close Game", "close Menu"}));
  EXPECT_TRUE(app.Terminated());
  EXPECT_TRUE(app.Forms().Visible().empty());
}

TEST_F(MessageLoop, AHeadlessLoopWithNothingLeftToHappenEndsInsteadOfHanging) {
  ShownForm();
  app.Run();
  EXPECT_TRUE(app.Terminated());
}

}  // namespace
