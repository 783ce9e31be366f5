/*
 * Builds level folders from object specs and the pictures that a player's frame is compared with.
 * One spec supplies the description line, the mask region and the animation frames, which keeps
 * position and colour in agreement across them. Expected pictures are layered as scene, parchment
 * strip and then names, using the same fonts with which the names are measured. AddLevel only
 * fills the folder: its archives must still be written before a game loads the level.
 */
#include "game/screen_level.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "support/media_files.h"

namespace screen {

// The mask colour goes out in decimal, so an object at (10, 690) with mask 0x0000AA becomes
// "10|690|170|open.wav|Open|none|". The last bar is needed, since a key without it is read as
// empty.
std::string ConfigLine(const ObjectSpec& object) {
  return std::to_string(object.region.x) + "|" + std::to_string(object.region.y) + "|" + std::to_string(object.mask) +
         "|" + object.sound + "|" + object.name + "|" + object.key + "|\r\n";
}

void AddLevel(fixture::GameFolder& folder, int level, const std::vector<ObjectSpec>& objects) {
  std::string config;
  for (const ObjectSpec& object : objects) config += ConfigLine(object);
  folder.AddLevel(level, config);
  // The index numbers the frames and is also the object's line in the description, so both must
  // follow the order of the list.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const platform::Rect& r = objects[i].region;
    folder.PaintMaskRegion(level, r.x, r.y, r.width, r.height, objects[i].mask);
    folder.AddFrames(level, static_cast<int>(i), r.width, r.height, objects[i].frame);
  }
}

void AddSoundFiles(const fixture::GameFolder& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) folder.Dir().WriteFile("sound/" + name, fixture::ToneWav(100, 440));
}

platform::Font ListFont(platform::TColor color) {
  return platform::Font::CellHeight(platform::kGameDisplayFace, 15, color);
}

platform::Font CaptionFont(platform::TColor color) {
  return platform::Font::Points(platform::kGameDisplayFace, 14, color);
}

int ListLineHeight() { return platform::Picture::TextHeight("Name ", ListFont()); }

// Tries pairs of letters, a run of one followed by up to 15 of another, until the measured width
// fits exactly.
std::string NameOfWidth(int width, const platform::Font& font) {
  // The blank is measured along with the name because the list draws it too.
  auto measure = [&](const std::string& name) { return platform::Picture::TextWidth(name + " ", font); };
  const std::string fillers = "WMHNOAwmhnoaeuvdbpqsxz";
  const std::string finers = "ijlt.:frI1";
  // A run of one wide letter brings the width close; a few of a second letter make up
  // the rest. Advances are whole pixels, so some pair hits any width exactly.
  for (char fine : finers + fillers) {
    for (int fine_count = 0; fine_count < 16; ++fine_count) {
      const std::string tail(static_cast<std::size_t>(fine_count), fine);
      for (char fill : fillers) {
        // Subtracting the empty name removes the blank's share; a tenth of the rest is one
        // letter's advance.
        const int advance = (measure(std::string(10, fill)) - measure("")) / 10;
        if (advance <= 0) continue;
        // Starts two letters below the estimate so that rounding cannot skip the fit. For width
        // 100, a tail measuring 5 and an advance of 12, the count starts at 95 / 12 - 2 = 5.
        int count = std::max(0, (width - measure(tail)) / advance - 2);
        for (;; ++count) {
          const std::string name = std::string(static_cast<std::size_t>(count), fill) + tail;
          const int w = measure(name);
          // More letters only widen the name, so this pair is given up.
          if (w > width) break;
          if (w == width && !name.empty()) return name;
        }
      }
    }
  }
  ADD_FAILURE() << "no name of width " << width << " found";
  return "?";
}

platform::Picture SceneWithOpenScroll() {
  platform::Picture picture = fixture::SolidPicture(1024, 768, fixture::kSceneColor);
  picture.FillRect(kStrip, fixture::kParchment);
  return picture;
}

platform::Picture ExpectedList(const std::vector<ListEntry>& entries) {
  platform::Picture picture = SceneWithOpenScroll();
  for (const ListEntry& e : entries) picture.TextOut(e.x, e.y, e.name + " ", ListFont(e.color));
  return picture;
}

::testing::AssertionResult SameRegion(const platform::Picture& seen, const platform::Picture& expected,
                                      const platform::Rect& rect) {
  // Whole rows first (cheap); pixel by pixel only to name the first difference.
  const bool comparable = seen.BytesPerPixel() == expected.BytesPerPixel() && rect.x >= 0 && rect.y >= 0 &&
                          rect.x + rect.width <= std::min(seen.Width(), expected.Width()) &&
                          rect.y + rect.height <= std::min(seen.Height(), expected.Height());
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    // Rows are compared as raw memory only when the pixel formats agree and the rectangle lies
    // inside both pictures.
    if (comparable) {
      const std::size_t offset = static_cast<std::size_t>(rect.x * seen.BytesPerPixel());
      if (std::memcmp(seen.Row(y) + offset, expected.Row(y) + offset,
                      static_cast<std::size_t>(rect.width * seen.BytesPerPixel())) == 0)
        continue;
    }
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      const platform::TColor a = seen.Pixel(x, y), b = expected.Pixel(x, y);
      if (a != b) {
        char text[96];
        std::snprintf(text, sizeof text, "at (%d, %d) the screen shows %06X where %06X was expected", x, y,
                      static_cast<unsigned>(a), static_cast<unsigned>(b));
        return ::testing::AssertionFailure() << text;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

int CountColor(const platform::Picture& picture, const platform::Rect& rect, platform::TColor color) {
  int count = 0;
  for (int y = rect.y; y < rect.y + rect.height; ++y)
    for (int x = rect.x; x < rect.x + rect.width; ++x) count += picture.Pixel(x, y) == color;
  return count;
}

}  // namespace screen
