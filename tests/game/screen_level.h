// Levels built object by object, and what the finding and scroll tests compare the
// player's picture with.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"
#include "support/game_fixture.h"

namespace screen {

constexpr platform::TColor kFrameColor = platform::RGB(250, 200, 0);
constexpr platform::TColor kFoundEntry = 0x273747;
constexpr platform::TColor kUnfoundEntry = 0xADBFD1;
constexpr int kListLeft = 10;
constexpr int kListTop = 670;
constexpr int kScrollTop = 618;
// The scroll's strip, and every row it spans (text may run past the strip).
constexpr platform::Rect kStrip{0, kScrollTop, 618, 150};
constexpr platform::Rect kStripRows{0, kScrollTop, 1024, 150};

struct ObjectSpec {
  platform::Rect region;  // painted in the mask in `mask`; frames are drawn at its top-left
  platform::TColor mask = 0;
  std::string name = "Name";
  std::string sound = "none";
  std::string key = "none";
  platform::TColor frame = kFrameColor;
};

// A description line for the object.
std::string ConfigLine(const ObjectSpec& object);

// A game folder whose given level holds the objects, each with six frames the size of
// its region, the top half in its frame colour. The sound files are written under sound/.
void AddLevel(fixture::GameFolder& folder, int level, const std::vector<ObjectSpec>& objects);
void AddSoundFiles(const fixture::GameFolder& folder, const std::vector<std::string>& names);

platform::Font ListFont(platform::TColor color = platform::kBlack);
platform::Font CaptionFont(platform::TColor color = platform::kBlack);
int ListLineHeight();

// A name whose width in `font`, with the one blank after it, is exactly `width`; made of
// repeated letters, found by measuring.
std::string NameOfWidth(int width, const platform::Font& font);

// The scene of the fixture (one colour) with the open scroll (parchment over the strip).
platform::Picture SceneWithOpenScroll();
struct ListEntry {
  std::string name;
  int x;
  int y;
  platform::TColor color;
};
// The open scroll with these entries drawn as the list draws them.
platform::Picture ExpectedList(const std::vector<ListEntry>& entries);

// Whether `rect` of both pictures holds the same pixels; names the first difference.
::testing::AssertionResult SameRegion(const platform::Picture& seen, const platform::Picture& expected,
                                      const platform::Rect& rect);
int CountColor(const platform::Picture& picture, const platform::Rect& rect, platform::TColor color);

}  // namespace screen
