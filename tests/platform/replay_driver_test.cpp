// The script is the player: its lines are taken whenever a loop idles, nested ones too.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/replay_driver.h"
#include "platform/loop/application.h"
#include "platform/loop/timer.h"

namespace {

using platform::Application;

// A click starts a nested loop that lasts until a key arrives, as a film played from a
// handler waits for the player's key.
struct WaitingForm : platform::Form {
  explicit WaitingForm(Application& app) : Form(app, "Waiting"), ticker(app, 100, [this] { ++ticks; }) {}
  void FormClick() override {
    log.push_back("nested loop starts");
    waiting = true;
    ticker.SetEnabled(true);
    App().RunUntil([this] { return !waiting; });
    ticker.SetEnabled(false);
    log.push_back("nested loop ends after " + std::to_string(ticks) + " ticks");
  }
  void FormKeyDown(int& key) override {
    log.push_back("key " + std::to_string(key));
    waiting = false;
  }
  platform::Timer ticker;
  int ticks = 0;
  bool waiting = false;
  std::vector<std::string> log;
};

TEST(ReplayDriver, LinesAreTakenInsideANestedLoopAndTimeRunsThere) {
  platform::HeadlessBackend desktop;
  Application app(desktop);
  std::ostringstream out;
  platform::ReplayDriver driver(app, desktop, out);
  std::vector<std::string> script = {"click 5 5", "wait 450", "pixel 0 0", "key esc", "wait 1000"};
  std::size_t next = 0;
  driver.SetSource([&]() -> std::optional<std::string> {
    if (next == script.size()) return std::nullopt;
    return script[next++];
  });
  auto& form = app.CreateForm<WaitingForm>();
  form.SetClientColor(platform::RGB(1, 2, 3));
  app.Run();

  EXPECT_EQ(form.log, (std::vector<std::string>{"nested loop starts", "key 27", "nested loop ends after 4 ticks"}));
  EXPECT_EQ(out.str(), "pixel 0 0 010203\n");
  EXPECT_EQ(desktop.NowMs(), 1450u);
  EXPECT_TRUE(app.Terminated()) << "the script's end ends the run";
  EXPECT_FALSE(driver.Malformed());
}

// A script as korvelna-replay reads it: CR LF line ends, and a shot that cannot be written
// is reported without ending the run.
TEST(ReplayDriver, ScriptLinesLoseTheirCarriageReturnAndAnUnwritableShotIsSkipped) {
  platform::HeadlessBackend desktop;
  Application app(desktop);
  std::ostringstream out;
  platform::ReplayDriver driver(app, desktop, out);
  std::istringstream script("wait 200\r\nshot frame.bmp\r\npixel 0 0\r\nwait 50\r\n");
  driver.SetScript(script);
  driver.SetOutputDirectory("/nonexistent-korvelna-shots");
  auto& form = app.CreateForm<WaitingForm>();
  form.SetClientColor(platform::RGB(4, 5, 6));
  app.Run();

  EXPECT_FALSE(driver.Malformed()) << driver.MalformedMessage();
  EXPECT_EQ(out.str(), "pixel 0 0 040506\n");
  EXPECT_EQ(desktop.NowMs(), 250u);
}

}  // namespace
