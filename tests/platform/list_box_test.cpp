// The owner-drawn list control on a form: selection by click and keys, double click, the
// keyboard focus and its outline, what the owner is asked to draw, and how the list lies
// over its form's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/list_box.h"
#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"
#include "platform/loop/input.h"

namespace {

using platform::InputEvent;
using platform::InputKind;
using platform::Rect;
using platform::TColor;

// Rows start at y 50, 70 and 90 in the frame, so the spare line is y 110, which the tests reach as
// kBounds.y + 60.
constexpr Rect kBounds{100, 50, 120, 61};  // three rows of 20 and one spare line
constexpr TColor kFormColor = platform::RGB(10, 20, 30);
// The two row colours differ from each other and from white, so one sampled pixel tells a plain
// row, a selected row and a white area apart.
constexpr TColor kRowColor = platform::RGB(200, 100, 50);
constexpr TColor kSelectedColor = platform::RGB(40, 160, 90);

// The form logs its own and the list's handlers into one events vector, so a test checks the order
// between them as well as which of them ran. Painting goes to drawn and is compared separately.
struct ListForm : platform::Form {
  explicit ListForm(platform::Application& app) : Form(app, "List"), list(*this) {
    SetClientColor(kFormColor);
    list.SetBounds(kBounds.x, kBounds.y, kBounds.width, kBounds.height);
    list.SetItemHeight(20);
    list.SetItems({"a", "b", "c"});
    // The tests count on the form, not the list, hearing keys until the list is clicked.
    list.SetTabStop(false);
    // Each painted row is logged as its index, then s if selected, f if focused, then its top in
    // the list's own coordinates. Row 1 selected with the focus gives "1sf@20", although it lies
    // at y 70 of the frame.
    list.OnDrawItem = [this](int index, const Rect& rect, platform::ListBox::ItemState state) {
      drawn.push_back(std::to_string(index) + (state.selected ? "s" : "") + (state.focused ? "f" : "") + "@" +
                      std::to_string(rect.y));
      list.GetCanvas().Surface().FillRect(rect, state.selected ? kSelectedColor : kRowColor);
    };
    list.OnClick = [this] { events.push_back("list click"); };
    list.OnDblClick = [this] { events.push_back("list dblclick " + std::to_string(list.ItemIndex())); };
    list.OnKeyDown = [this](int& key) {
      // The key is logged before it is swallowed, so 'Z' still leaves "list key 90". Setting it to
      // 0 keeps it from going any further.
      events.push_back("list key " + std::to_string(key));
      if (key == 'Z') key = 0;
    };
  }
  void FormClick() override { events.push_back("form click"); }
  void FormMouseMove(int x, int y) override {
    events.push_back("form move " + std::to_string(x) + "," + std::to_string(y));
  }
  void FormKeyDown(int& key) override { events.push_back("form key " + std::to_string(key)); }

  platform::ListBox list;
  std::vector<std::string> drawn;
  std::vector<std::string> events;
};

// The application is built on the desktop and the form is made by the application, so these
// members must stay in this order. The form is held by reference only and is not released here.
struct ListBoxControl : ::testing::Test {
  platform::HeadlessBackend desktop;
  platform::Application app{desktop};
  ListForm& form = app.CreateForm<ListForm>();

  // The first showing paints the rows, so the loop is run and both logs are emptied; each test
  // then sees only what it caused itself.
  void SetUp() override {
    form.Show();
    app.ProcessMessages();
    Clear();
  }
  void Clear() {
    form.drawn.clear();
    form.events.clear();
  }
  // An injected event is handled when the loop runs, so the loop is run here and a caller can
  // check the handlers and the repainting straight away.
  void Input(InputKind kind, int x = 0, int y = 0, int key = 0) {
    InputEvent e{kind, x, y};
    e.key = key;
    desktop.Inject(e);
    app.ProcessMessages();
  }
  // The move comes first, as with a real mouse, which is why a click on the form logs "form move"
  // before "form click".
  void Click(int x, int y) {
    Input(InputKind::MouseMove, x, y);
    Input(InputKind::MouseDown, x, y);
    Input(InputKind::MouseUp, x, y);
  }
  void Key(int key) { Input(InputKind::KeyDown, 0, 0, key); }
  // The composed frame is what shows where the list covers the form; neither canvas alone would
  // tell. RowSeen samples it in frame coordinates, row 1 at (110, 80).
  platform::Picture Frame() {
    platform::Picture frame;
    app.Compositor().ComposeFrame(frame);
    return frame;
  }
  // The colour of a row's inside as a player sees it (away from its outline).
  TColor RowSeen(int row) { return Frame().Pixel(kBounds.x + 10, kBounds.y + row * 20 + 10); }
};

TEST_F(ListBoxControl, AVisibleListIsPaintedWholeAndLiesOverItsFormsDrawing) {
  form.list.SetVisible(false);
  form.list.SetItem(0, "x");
  app.ProcessMessages();
  EXPECT_TRUE(form.drawn.empty()) << "nothing is drawn while hidden";
  form.Canvas().FillRect(Rect{0, 0, 1024, 768}, platform::kWhite);
  EXPECT_EQ(RowSeen(0), platform::kWhite) << "a hidden list is not seen";

  form.list.SetVisible(true);
  app.ProcessMessages();
  // No row carries an s or f, since nothing is selected yet and the list has no focus.
  EXPECT_EQ(form.drawn, (std::vector<std::string>{"0@0", "1@20", "2@40"}));
  form.Canvas().FillRect(Rect{0, 0, 1024, 768}, platform::kWhite);  // the form draws over the list's place
  EXPECT_EQ(RowSeen(0), kRowColor);
  EXPECT_EQ(RowSeen(2), kRowColor);
  EXPECT_EQ(Frame().Pixel(kBounds.x + 10, kBounds.y + 60), platform::kWhite) << "the list's own colour below its rows";
  EXPECT_EQ(Frame().Pixel(kBounds.x - 1, kBounds.y), platform::kWhite);
}

TEST_F(ListBoxControl, AClickSelectsTheRowUnderItTakesTheFocusAndIsNoClickOfTheForm) {
  // 25 pixels below the list's top, at 20 a row, is row 1.
  Click(kBounds.x + 5, kBounds.y + 25);
  EXPECT_EQ(form.list.ItemIndex(), 1);
  EXPECT_TRUE(form.list.Focused());
  EXPECT_EQ(form.events, (std::vector<std::string>{"list click"})) << "nor a mouse move of the form";
  // Taking the focus redraws the row the focus lay on (row 0 while nothing was selected);
  // the new row is drawn selected with the focus; row 2 is not drawn.
  EXPECT_EQ(form.drawn, (std::vector<std::string>{"0@0", "1sf@20"}));
  EXPECT_EQ(RowSeen(1), kSelectedColor);

  Clear();
  Click(kBounds.x + 5, kBounds.y + 45);
  EXPECT_EQ(form.drawn, (std::vector<std::string>{"1@20", "2sf@40"})) << "the old row first, then the new";
  EXPECT_EQ(RowSeen(1), kRowColor);

  Clear();
  // 60 / 20 would be row 3, so the index is held to the last row, 2. That row is already selected,
  // hence no click event.
  Click(kBounds.x + 5, kBounds.y + 60);
  EXPECT_EQ(form.list.ItemIndex(), 2) << "below the last row is the last row";
  EXPECT_TRUE(form.events.empty()) << "no change, no click";

  Click(10, 10);
  EXPECT_EQ(form.events, (std::vector<std::string>{"form move 10,10", "form click"}));
  EXPECT_TRUE(form.list.Focused()) << "a click on the form leaves the focus where it is";
}

TEST_F(ListBoxControl, ArrowKeysMoveTheSelectionOnlyWhileTheListHasTheFocus) {
  Key(platform::vk::kDown);
  EXPECT_EQ(form.events, (std::vector<std::string>{"form key 40"}));
  EXPECT_EQ(form.list.ItemIndex(), -1);

  // This selects row 0, where the steps below start. Each step goes on from the one before: Down
  // stops at 2, Right at 2 stays, Left takes 1 to 0 as Up would, and Up stops at 0.
  Click(kBounds.x + 5, kBounds.y + 5);
  Clear();
  struct Step {
    int key;
    int selected;
  };
  const Step steps[] = {{platform::vk::kDown, 1},  {platform::vk::kDown, 2}, {platform::vk::kDown, 2},
                        {platform::vk::kRight, 2}, {platform::vk::kUp, 1},   {platform::vk::kLeft, 0},
                        {platform::vk::kUp, 0},    {platform::vk::kEnd, 2},  {platform::vk::kHome, 0}};
  for (const Step& step : steps) {
    Key(step.key);
    EXPECT_EQ(form.list.ItemIndex(), step.selected) << "key " << step.key;
  }
  EXPECT_EQ(RowSeen(0), kSelectedColor);
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "form key 40"), 0) << "the form hears no key";

  // The owner sees the key first and may keep it from the list.
  Clear();
  Key('Z');
  EXPECT_EQ(form.events, (std::vector<std::string>{"list key 90"}));

  // Hidden, the list gives the focus back to the form.
  form.list.SetVisible(false);
  Clear();
  Key(platform::vk::kDown);
  EXPECT_EQ(form.events, (std::vector<std::string>{"form key 40"}));
  form.list.SetVisible(true);
  EXPECT_FALSE(form.list.Focused());
}

TEST_F(ListBoxControl, KeyPreviewLetsTheFormSeeTheKeyFirstAndStillReachTheList) {
  form.SetKeyPreview(true);
  Click(kBounds.x + 5, kBounds.y + 5);
  Clear();
  Key(platform::vk::kDown);
  // Moving the selection by key also fires OnClick, after the list's key handler.
  EXPECT_EQ(form.events, (std::vector<std::string>{"form key 40", "list key 40", "list click"}));
  EXPECT_EQ(form.list.ItemIndex(), 1);
}

TEST_F(ListBoxControl, ADoubleClickSelectsTheRowThenCallsTheHandler) {
  const int x = kBounds.x + 5, y = kBounds.y + 45;
  Input(InputKind::MouseMove, x, y);
  Input(InputKind::MouseDown, x, y);
  Input(InputKind::MouseUp, x, y);
  Input(InputKind::DoubleDown, x, y);
  Input(InputKind::MouseUp, x, y);
  // The first press has already selected row 2, so the second brings the double click without
  // another "list click".
  EXPECT_EQ(form.events, (std::vector<std::string>{"list click", "list dblclick 2"}));
}

TEST_F(ListBoxControl, TheFocusOutlineIsDottedRoundTheFocusedRowAndGoesWithTheFocus) {
  Click(kBounds.x + 5, kBounds.y + 25);
  const platform::Picture seen = Frame();
  const int top = kBounds.y + 20;
  // Every other pixel of the row's edge is inverted; the inside is left alone.
  const TColor inverted = kSelectedColor ^ 0xFFFFFF;
  // A pixel is a dot when x + y is even in the frame: (100, 70) sums to 170 and is inverted, (101,
  // 70) is not.
  EXPECT_EQ(seen.Pixel(kBounds.x, top), (kBounds.x + top) % 2 == 0 ? inverted : kSelectedColor);
  EXPECT_EQ(seen.Pixel(kBounds.x + 1, top), (kBounds.x + 1 + top) % 2 == 0 ? inverted : kSelectedColor);
  int dots = 0;
  // The bottom edge is y 89, so the dots fall on the odd x from 101 to 219, 60 of its 120 pixels.
  for (int x = kBounds.x; x < kBounds.x + kBounds.width; ++x) dots += seen.Pixel(x, top + 19) == inverted;
  EXPECT_EQ(dots, kBounds.width / 2) << "the bottom edge";
  EXPECT_EQ(seen.Pixel(kBounds.x + kBounds.width - 1, top + 3),
            (kBounds.x + kBounds.width - 1 + top + 3) % 2 == 0 ? inverted : kSelectedColor)
      << "the right edge";
  EXPECT_EQ(seen.Pixel(kBounds.x + 10, top + 10), kSelectedColor);

  Clear();
  form.list.SetVisible(false);  // the focus goes back to the form
  form.list.SetVisible(true);
  app.ProcessMessages();
  // The selection outlives hiding, so row 1 comes back with s but without f.
  EXPECT_EQ(form.drawn, (std::vector<std::string>{"0@0", "1s@20", "2@40"}));
  EXPECT_EQ(Frame().Pixel(kBounds.x + 1, top), kSelectedColor) << "no outline without the focus";
}

}  // namespace
