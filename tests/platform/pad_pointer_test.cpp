// A game pad and a finger as the pointer and keys the game knows: the sticks' speed curve, the
// buttons, the d-pad as arrow keys, taps and drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/pad_pointer.h"
#include "platform/loop/touch_pointer.h"

namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::PadAxis;
using platform::PadButton;
using platform::PadPointer;
using platform::Point;
using platform::TouchPointer;
namespace vk = platform::vk;

// Kinds without a case come out as "?", so an unexpected event still shows up in a compared list.
std::string Describe(const InputEvent& e) {
  switch (e.kind) {
    case InputKind::MouseMove:
      return "move " + std::to_string(e.x) + "," + std::to_string(e.y);
    case InputKind::MouseDown:
      return "down " + std::to_string(e.x) + "," + std::to_string(e.y);
    case InputKind::DoubleDown:
      return "double " + std::to_string(e.x) + "," + std::to_string(e.y);
    case InputKind::MouseUp:
      return "up " + std::to_string(e.x) + "," + std::to_string(e.y);
    case InputKind::KeyDown:
      return "key " + std::to_string(e.key);
    case InputKind::KeyPress:
      // Going through unsigned char keeps a character above 127 from printing as a negative number
      // where char is signed.
      return "char " + std::to_string(int(static_cast<unsigned char>(e.character)));
    default:
      return "?";
  }
}

std::vector<std::string> Described(const std::vector<InputEvent>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(Describe(e));
  return out;
}

// A pad and its clock, stepped as the loop steps it.
struct Pad {
  PadPointer pad;
  std::uint64_t now = 1000;
  std::vector<InputEvent> events;

  // Telling the pad where the pointer is spares the tests the opening move that a pad without a
  // known position sends before its first click.
  explicit Pad(Point from = {0, 384}) { pad.MovedTo(from); }
  void Press(PadButton b, bool down, bool arrows = false) { pad.Button(b, down, now, arrows, events); }
  // Lets `ms` pass in the loop's steps, as long as the pad asks for them.
  void Run(std::uint64_t ms) {
    const std::uint64_t end = now + ms;
    while (true) {
      // A step due exactly at the end still runs, and a later one stays pending for the next call.
      // An overdue step is taken at the current time, so the clock never runs backwards.
      const auto next = pad.NextStep();
      if (!next || *next > end) break;
      now = std::max(now, *next);
      pad.Advance(now, events);
    }
    now = end;
  }
  // How long a push takes to reach the right edge from the left, in ms; 0 if it never does.
  std::uint64_t TimeToRightEdge(int push) {
    // The stick stays pushed after the return, so a caller that goes on with this pad has to set
    // the axis again to stop or turn it.
    pad.Axis(PadAxis::LeftX, push, now);
    const std::uint64_t start = now;
    for (int i = 0; i < 400; ++i) {
      Run(PadPointer::kStepMs);
      if (pad.Position().x == 1023) return now - start;
    }
    return 0;
  }
};

TEST(PadPointer, AFullPushCrossesTheScreenInAboutASecondAndHalfAPushAtAQuarterOfThat) {
  Pad full;
  const std::uint64_t ms = full.TimeToRightEdge(32767);
  EXPECT_GE(ms, 900u);
  EXPECT_LE(ms, 1100u);

  Pad half;
  // Half of the travel beyond the dead zone, not of the raw range: the value is the midpoint
  // between kDeadZone and 32767. A quarter of the full speed of about 1024 pixels a second gives
  // the 256 expected below.
  half.pad.Axis(PadAxis::LeftX, 32767 / 2 + platform::PadPointer::kDeadZone / 2, half.now);
  half.Run(1000);
  EXPECT_NEAR(half.pad.Position().x, 256, 40);

  // Pushed the other way, and held at the edge.
  full.pad.Axis(PadAxis::LeftX, -32768, full.now);
  full.Run(3000);
  EXPECT_EQ(full.pad.Position().x, 0);
}

TEST(PadPointer, ASmallPushMovesAPixelAtATimeAndARestingStickNotAtAll) {
  struct Case {
    int push;
    int least, most;  // pixels travelled in a second
  } cases[] = {{PadPointer::kDeadZone - 1, 0, 0}, {-PadPointer::kDeadZone + 1, 0, 0}, {9500, 1, 5}, {12000, 10, 40}};
  for (const Case& c : cases) {
    Pad pad({500, 300});
    pad.pad.Axis(PadAxis::LeftY, c.push, pad.now);
    pad.Run(1000);
    const int travelled = std::abs(pad.pad.Position().y - 300);
    EXPECT_GE(travelled, c.least) << c.push;
    EXPECT_LE(travelled, c.most) << c.push;
    // Every move is one pixel or a few: nothing jumps.
    for (const auto& e : pad.events) EXPECT_EQ(e.kind, InputKind::MouseMove);
  }
  Pad resting;
  resting.pad.Axis(PadAxis::LeftX, 3000, resting.now);
  EXPECT_FALSE(resting.pad.NextStep()) << "a stick at rest asks for no steps";
}

TEST(PadPointer, TheSpeedSettingScalesTheTravelAndTheRightStickAimsSlowly) {
  Pad fast;
  fast.pad.SetSpeed(2.0);
  // Twice the speed halves the crossing to about 512 ms. The 0 returned for an edge never reached
  // would fall outside the tolerance too.
  EXPECT_NEAR(double(fast.TimeToRightEdge(32767)), 512, 60);
  Pad fine({0, 384});
  fine.pad.Axis(PadAxis::RightX, 32767, fine.now);
  fine.Run(1000);
  EXPECT_NEAR(fine.pad.Position().x, 256, 30);
}

TEST(PadPointer, ALoopHeldUpDoesNotMakeThePointerJump) {
  Pad pad({100, 100});
  pad.pad.Axis(PadAxis::LeftX, 32767, pad.now);
  pad.now += 1500;  // a pause of the game holds the loop
  // Advance is called once by hand, since Run would split the 1500 ms into steps and hide the gap.
  // Taken in full, that time would carry the pointer to the right edge.
  pad.pad.Advance(pad.now, pad.events);
  EXPECT_LE(pad.pad.Position().x, 100 + 100);
}

TEST(PadPointer, AClicksWhereThePointerIsAndTwoPressesSoonAfterEachOtherDoubleClick) {
  Pad pad({200, 150});
  pad.Press(PadButton::A, true);
  pad.Press(PadButton::A, false);
  pad.now += 200;
  pad.Press(PadButton::A, true);
  pad.Press(PadButton::A, false);
  pad.now += 200;
  pad.Press(PadButton::A, true);  // a third press starts over
  pad.Press(PadButton::A, false);
  pad.now += 800;
  pad.Press(PadButton::A, true);  // too late for a double
  EXPECT_EQ(Described(pad.events),
            (std::vector<std::string>{"down 200,150", "up 200,150", "double 200,150", "up 200,150", "down 200,150",
                                      "up 200,150", "down 200,150"}));
}

TEST(PadPointer, APadUsedBeforeAnyMouseStartsInTheMiddleAndSaysSoBeforeItsFirstClick) {
  PadPointer pad;
  std::vector<InputEvent> events;
  pad.Button(PadButton::A, true, 0, false, events);
  // Without MovedTo the pad assumes the middle of a 1024 x 768 screen and sends a move there
  // first, so that the click has a known place.
  EXPECT_EQ(Described(events), (std::vector<std::string>{"move 512,384", "down 512,384"}));
  for (const auto& e : events) EXPECT_TRUE(e.synthesized);
}

TEST(PadPointer, BAndStartAreEscAndTheShouldersTheVolumeKeys) {
  Pad pad({10, 10});
  for (PadButton b : {PadButton::B, PadButton::Start, PadButton::LeftShoulder, PadButton::RightShoulder}) {
    pad.Press(b, true);
    pad.Press(b, false);
  }
  pad.Press(PadButton::X, true);  // buttons the game has no use for do nothing
  pad.Press(PadButton::Back, true);
  // B and Start each send a key and a character on the press, the shoulders a key alone, and no
  // release adds anything.
  EXPECT_EQ(Described(pad.events), (std::vector<std::string>{"key 27", "char 27", "key 27", "char 27",
                                                             "key " + std::to_string(vk::kVolumeDown),
                                                             "key " + std::to_string(vk::kVolumeUp)}));
}

TEST(PadPointer, TheDpadMovesThePointerOrIsArrowKeysWhileAListHasTheFocus) {
  Pad pad({300, 300});
  pad.Press(PadButton::DpadRight, true);
  pad.Run(200);
  EXPECT_EQ(Described(pad.events), (std::vector<std::string>{"move 301,300"})) << "a press aims a pixel";
  pad.Run(1000);
  EXPECT_GT(pad.pad.Position().x, 301 + 250) << "held, the pointer runs";
  pad.Press(PadButton::DpadRight, false);
  pad.events.clear();

  pad.Press(PadButton::DpadDown, true, /*arrows=*/true);
  // The press sends one arrow, and repeats follow after kRepeatDelayMs and then one and two
  // kRepeatMs later. The last falls exactly on the end, which Run includes, so there are four.
  pad.Run(PadPointer::kRepeatDelayMs + 2 * PadPointer::kRepeatMs);
  pad.Press(PadButton::DpadDown, false, true);
  // A second with the button up adds no fifth arrow: the release ends the repeat.
  pad.Run(1000);
  pad.Press(PadButton::DpadUp, true, true);
  pad.Press(PadButton::DpadUp, false, true);
  const std::string down = "key " + std::to_string(vk::kDown), up = "key " + std::to_string(vk::kUp);
  EXPECT_EQ(Described(pad.events), (std::vector<std::string>{down, down, down, down, up}))
      << "a held arrow repeats; the pointer stays";
}

TEST(TouchPointer, ATapClicksWhereTheFingerCameDownAndADragOnlyMovesThePointer) {
  TouchPointer touch;
  std::vector<InputEvent> events;
  touch.Down({100, 100}, 0, events);
  touch.Move({105, 103}, events);  // a finger's wobble
  touch.Up({106, 104}, 50, events);
  // The press cannot go out as the finger lands, because a drag begins the same way and must not
  // click. Lifted at 106,104, the tap still clicks at 100,100, and the wobble sends no move.
  EXPECT_EQ(Described(events), (std::vector<std::string>{"move 100,100", "down 100,100", "up 100,100"}));

  events.clear();
  touch.Down({400, 400}, 2000, events);
  // Twenty pixels from the landing point make it a drag: moves follow the finger, and the lift
  // sends a last move instead of a click.
  touch.Move({420, 400}, events);
  touch.Move({500, 450}, events);
  touch.Up({510, 460}, 2300, events);
  EXPECT_EQ(Described(events),
            (std::vector<std::string>{"move 400,400", "move 420,400", "move 500,450", "move 510,460"}));
}

TEST(TouchPointer, TwoTapsSoonAfterEachOtherAreADoubleClick) {
  TouchPointer touch;
  std::vector<InputEvent> events;
  touch.Down({300, 200}, 0, events);
  touch.Up({300, 200}, 80, events);
  // Landing 220 ms after the first lift, 10 pixels across and 5 down, still makes a double,
  // reported at the second tap's own point.
  touch.Down({310, 205}, 300, events);
  touch.Up({310, 205}, 380, events);
  EXPECT_EQ(Described(events), (std::vector<std::string>{"move 300,200", "down 300,200", "up 300,200", "move 310,205",
                                                         "double 310,205", "up 310,205"}));
}

}  // namespace
