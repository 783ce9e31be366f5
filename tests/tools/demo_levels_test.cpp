// The demo's fifteen levels as the game takes them: descriptions, scenes, masks and frames;
// each object hidden among decoys and covers, as mkdemo placed it; the caption of every find.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/screen_layout.h"
#include "levels/level_builder.h"
#include "levels/scene_bounds.h"
#include "platform/system/text_encoding.h"
#include "state/game_state.h"
#include "support/game_fixture.h"
#include "support/mask_points.h"
#include "tools/demo_content.h"

namespace {

using namespace demo;
using platform::TColor;

TEST(DemoContent, EveryLevelHasItsSceneMaskObjectsAndFrames) {
  archive::TDZFile data = OpenArchive("data1.dbi");
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string prefix = "lvl" + std::to_string(level) + "\\";
    std::vector<LevelObject> objects = ReadLevel(data, level);
    EXPECT_GE(objects.size(), 10u);
    EXPECT_LE(objects.size(), 20u);
    platform::Picture scene = LoadPicture(data, prefix + "BG.bmp");
    platform::Picture mask = LoadPicture(data, prefix + "mask.bmp");
    ASSERT_EQ(scene.Width(), 1024);
    ASSERT_EQ(scene.Height(), 768);
    ASSERT_EQ(mask.Width(), 1024);
    ASSERT_EQ(mask.Height(), 768);
    std::map<TColor, int> mask_counts;
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) ++mask_counts[mask.Pixel(x, y)];
    std::set<TColor> colours;
    for (const LevelObject& o : objects) {
      SCOPED_TRACE("object " + std::to_string(o.index));
      const game::TObgektTupe& t = o.object;
      EXPECT_TRUE(colours.insert(t.MaskColor).second) << "two objects share a colour";
      EXPECT_NE(t.MaskColor, 0xFFFFFFu);
      EXPECT_GT(mask_counts[t.MaskColor], 30) << "the object's colour is not in the mask";
      if (t.SoundFile != "none") {
        EXPECT_TRUE(fs::exists(Content() / "sound" / t.SoundFile)) << t.SoundFile;
      }
      platform::Picture first = LoadPicture(data, prefix + std::to_string(o.index) + "\\0.bmp");
      for (int k = 0; k <= 5; ++k) {
        platform::Picture frame =
            LoadPicture(data, prefix + std::to_string(o.index) + "\\" + std::to_string(k) + ".bmp");
        EXPECT_EQ(frame.Width(), first.Width());
        EXPECT_EQ(frame.Height(), first.Height());
        int keyed = 0;
        for (int y = 0; y < frame.Height(); ++y)
          for (int x = 0; x < frame.Width(); ++x) keyed += frame.Pixel(x, y) == platform::kSpriteKeyColor;
        // Frame 0 stays on screen: it covers the whole spot, without the object. The
        // sparkle frames leave part of the scene showing through.
        if (k == 0) {
          EXPECT_EQ(keyed, 0);
        } else {
          EXPECT_GT(keyed, 0);
        }
      }
      // The frames cover the object's region, lie on the screen and keep clear of the
      // scroll's strip, which is repainted from the clean scene.
      EXPECT_GE(t.X, 0);
      EXPECT_GE(t.Y, game::kCaptionTop + 40) << "clear of the caption";
      EXPECT_LE(t.X + first.Width(), 1024);
      EXPECT_LE(t.Y + first.Height(), 768);
      EXPECT_FALSE(t.X < 618 && t.Y + first.Height() > 618);
      int outside = 0;
      for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
          if (mask.Pixel(x, y) == t.MaskColor)
            outside += x < t.X || y < t.Y || x >= t.X + first.Width() || y >= t.Y + first.Height();
      EXPECT_EQ(outside, 0);
    }
    for (const auto& [colour, count] : mask_counts)
      EXPECT_TRUE(colour == 0xFFFFFF || colours.count(colour)) << std::hex << colour << " is no object's";
  }
}

TEST(DemoContent, DescriptionsUseEveryFormTheFormatAllows) {
  archive::TDZFile data = OpenArchive("data1.dbi");
  std::set<std::string> forms;
  int silent = 0, sounding = 0, largest_group = 0;
  for (int level = 1; level <= 15; ++level) {
    std::map<std::string, int> groups;
    for (const std::string& line : Lines(data, "lvl" + std::to_string(level) + "\\config.txt")) {
      std::vector<std::string> fields;
      std::stringstream in(line);
      for (std::string f; std::getline(in, f, '|');) fields.push_back(f);
      ASSERT_GE(fields.size(), 6u) << line;
      const std::string& colour = fields[2];
      if (colour.rfind("$", 0) == 0)
        forms.insert("$");
      else if (colour.rfind("0x", 0) == 0)
        forms.insert("0x");
      else if (std::isdigit(static_cast<unsigned char>(colour[0])))
        forms.insert("decimal");
      else if (colour.rfind("cl", 0) == 0)
        forms.insert("name");
      else if (colour.rfind("CL", 0) == 0)
        forms.insert("NAME");
      (fields[3] == "none" ? silent : sounding)++;
      if (fields[5] != "none") largest_group = std::max(largest_group, ++groups[fields[5]]);
    }
  }
  EXPECT_EQ(forms, (std::set<std::string>{"$", "0x", "decimal", "name", "NAME"}));
  EXPECT_GT(silent, 0);
  EXPECT_GT(sounding, 0);
  EXPECT_GE(largest_group, 3);
  // Russian names, in Windows-1251.
  std::vector<std::string> lines = Lines(data, "lvl6\\config.txt");
  EXPECT_NE(lines[1].find(Cp1251("Три монеты")), std::string::npos) << lines[1];
}

// The caption the game draws now: the band at the top of the screen, against the scene with
// `text` drawn as the first step of a caption draws it.
int CaptionDifferences(fixture::Game& game, const std::string& text) {
  const platform::Font red =
      platform::Font::Points(platform::kGameDisplayFace, game::kCaptionPoints, game::kCaptionColors[0]);
  const platform::Size size = platform::Picture::TextExtent(text, red);
  platform::Picture expected = fixture::SolidPicture(1024, size.height, platform::kWhite);
  expected.CopyRect({0, 0, 1024, size.height}, game::SceneBackground, {0, 0, 1024, size.height});
  // After a level's fade the screen's buffer holds 24-bit pixels, whose glyph edges blend a
  // little differently: the expected text is drawn on the same kind.
  expected.SetPixelFormat(game::BackBuffer.Format());
  expected.TextOut((1024 - size.width) / 2, 0, text, red);
  platform::Picture seen = game.Frame();
  int differ = 0;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < 1024; ++x) differ += seen.Pixel(x, y) != expected.Pixel(x, y);
  return differ;
}

// The caption of a find is the name with its last character blanked, so each name of the demo
// ends with a blank and the caption holds the whole name: every object of every level found
// in play, and the first colour of its caption compared with the whole name drawn.
TEST(DemoContent, EveryFindFlashesTheWholeName) {
  fixture::Game game(Content().string());
  game.Start();
  game.ShowLevel(1);
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(state::CurrentLevel, level);
    for (int i = 0; i < game::ObjectCount; ++i) {
      const game::TObgektTupe& object = game::LevelObjects[std::size_t(i)];
      const std::string& name = object.DisplayName;
      const std::string whole = name.substr(0, name.find_last_not_of(' ') + 1);
      SCOPED_TRACE(platform::Cp1251ToUtf8(whole));
      ASSERT_FALSE(whole.empty());
      EXPECT_EQ(name, whole + " ") << "one blank after the whole name";
      const auto point = fixture::PointOf(game::SceneMask, object.MaskColor);
      ASSERT_TRUE(point);
      game.Do("click " + std::to_string(point->x) + " " + std::to_string(point->y));
      ASSERT_TRUE(object.Found);
      game.Do("wait 150");
      EXPECT_EQ(CaptionDifferences(game, whole + " "), 0);
      game.Do("wait 600");
    }
    if (level == 15) break;
    for (int waited = 0; state::CurrentLevel == level && waited < 60; ++waited) game.Do("wait 1000");
    game.Do("wait 1600");
  }
  EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

// Each name stands on one level's list only: the demo does not send the player after the same
// thing twice.
TEST(DemoContent, NamesComeOnceAcrossTheLevels) {
  archive::TDZFile data = OpenArchive("data1.dbi");
  std::map<std::string, int> level_of;
  for (int level = 1; level <= 15; ++level) {
    std::map<std::string, std::string> key_of;
    for (const LevelObject& o : ReadLevel(data, level)) {
      const std::string name = platform::Cp1251ToUtf8(o.object.DisplayName);
      auto [at, fresh] = key_of.emplace(name, o.object.GroupKey);
      EXPECT_TRUE(fresh || (at->second == o.object.GroupKey && at->second != "none"))
          << name << " twice on level " << level;
      auto [first, added] = level_of.emplace(name, level);
      EXPECT_TRUE(added || first->second == level) << name << " on levels " << first->second << " and " << level;
    }
  }
}

// Outdoors nothing lies in the sky, indoors nothing in a window pane: the shipped masks against
// the scenes' layout.
TEST(DemoContent, NoObjectLiesInTheSkyOrAWindowPane) {
  archive::TDZFile data = OpenArchive("data1.dbi");
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const mkdemo::SceneBounds bounds = mkdemo::BoundsOf(level);
    platform::Picture mask = LoadPicture(data, "lvl" + std::to_string(level) + "\\mask.bmp");
    int in_sky = 0, in_pane = 0;
    for (int y = 0; y < mask.Height(); ++y)
      for (int x = 0; x < mask.Width(); ++x) {
        if (mask.Pixel(x, y) == platform::kWhite) continue;
        in_sky += y < bounds.sky_bottom;
        for (const mkdemo::Box& p : bounds.panes) in_pane += x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
      }
    EXPECT_EQ(in_sky, 0);
    EXPECT_EQ(in_pane, 0);
  }
}

// The levels as mkdemo builds them, with what it placed where; two at a time.
const std::vector<mkdemo::BuiltLevel>& Built() {
  static const std::vector<mkdemo::BuiltLevel> levels = [] {
    std::vector<mkdemo::BuiltLevel> built(15);
    std::vector<std::thread> workers;
    for (int first = 0; first < 2; ++first)
      workers.emplace_back([&built, first] {
        for (int n = first; n < 15; n += 2) built[std::size_t(n)] = mkdemo::BuildLevel(mkdemo::PlanLevel(n + 1));
      });
    for (std::thread& worker : workers) worker.join();
    return built;
  }();
  return levels;
}

std::vector<std::uint8_t> EntryBytes(archive::TDZFile& data, const std::string& name) {
  auto stream = data.Extract(name);
  const auto bytes = stream->Remaining();
  return {bytes.begin(), bytes.end()};
}

const mkdemo::ArchiveEntry& BuiltEntry(const mkdemo::BuiltLevel& level, const std::string& name) {
  for (const mkdemo::ArchiveEntry& e : level.entries)
    if (e.name == name) return e;
  throw std::logic_error("no entry " + name);
}

int Difference(TColor a, TColor b) {
  return std::max({std::abs(int(platform::RedOf(a)) - int(platform::RedOf(b))),
                   std::abs(int(platform::GreenOf(a)) - int(platform::GreenOf(b))),
                   std::abs(int(platform::BlueOf(a)) - int(platform::BlueOf(b)))});
}

struct Hiding {
  int objects = 0, partly_hidden = 0, decoys = 0;
  double size = 0;  // the mean of the objects' whole shapes, in pixels
};

// One object against the shipped files: its mask region is exactly the part of it that shows,
// so a click on that finds it and a click on what covers it does not; and the scene shows the
// object where the mask says, and the cover where the object is hidden (the spot without the
// object, its frame 0, tells which is which).
void CheckObject(const mkdemo::LevelLayout& layout, std::size_t i, const LevelObject& o, const platform::Picture& mask,
                 const platform::Picture& scene, const platform::Picture& without, Hiding& hiding) {
  SCOPED_TRACE("object " + std::to_string(i) + " " + platform::Cp1251ToUtf8(o.object.DisplayName));
  const std::vector<int>& shape = layout.shapes[i];
  int shown = 0, shown_found = 0, shown_seen = 0, hidden = 0, hidden_found = 0, hidden_covered = 0;
  for (int p : shape) {
    const int x = p % 1024, y = p / 1024;
    const bool finds = mask.Pixel(x, y) == o.object.MaskColor;
    const int change = Difference(scene.Pixel(x, y), without.Pixel(x - o.object.X, y - o.object.Y));
    if (layout.shows[std::size_t(p)] == i + 1) {
      ++shown;
      shown_found += finds;
      shown_seen += change > 6;
    } else {
      ++hidden;
      hidden_found += finds;
      hidden_covered += change <= 40;
      const std::uint16_t over = layout.shows[std::size_t(p)];
      EXPECT_TRUE(over == mkdemo::LevelLayout::kDecoy || over == mkdemo::LevelLayout::kCover) << "at " << x << "," << y;
    }
  }
  int in_mask = 0;
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x) in_mask += mask.Pixel(x, y) == o.object.MaskColor;
  EXPECT_GE(2 * shown, int(shape.size())) << "at least half of it in view";
  EXPECT_EQ(shown_found, shown) << "a click on what shows of it finds it";
  EXPECT_EQ(hidden_found, 0) << "a click on what covers it does not";
  EXPECT_EQ(in_mask, shown) << "the mask holds what shows of it and nothing more";
  EXPECT_GE(shown_seen, shown * 85 / 100) << "the scene shows the object where the mask says";
  // A cover's soft edges let a little of the object through; its body hides it.
  EXPECT_GE(hidden_covered, hidden * 4 / 5 - 4) << "the cover hides it where the mask leaves it out";
  hiding.partly_hidden += hidden * 20 > int(shape.size());
  hiding.size += double(shape.size());
}

// Every level against the build that placed its things; decoys and covers are never in the mask,
// there are several times more decoys than objects, and the levels grow harder: more decoys,
// more objects partly hidden, smaller objects.
TEST(DemoContent, MasksHoldWhatShowsOfEachObjectAmongDecoysAndCovers) {
  archive::TDZFile data = OpenArchive("data1.dbi");
  std::vector<Hiding> levels;
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const mkdemo::BuiltLevel& built = Built()[std::size_t(level - 1)];
    const std::string prefix = "lvl" + std::to_string(level) + "\\";
    for (const char* entry : {"BG.bmp", "mask.bmp"})
      ASSERT_EQ(EntryBytes(data, prefix + entry), BuiltEntry(built, prefix + entry).bytes) << entry;
    const platform::Picture mask = LoadPicture(data, prefix + "mask.bmp");
    const platform::Picture scene = LoadPicture(data, prefix + "BG.bmp");
    const std::vector<LevelObject> objects = ReadLevel(data, level);
    ASSERT_EQ(objects.size(), built.layout.shapes.size());
    Hiding hiding;
    hiding.objects = int(objects.size());
    hiding.decoys = built.layout.decoys;
    for (std::size_t i = 0; i < objects.size(); ++i)
      CheckObject(built.layout, i, objects[i], mask, scene, LoadPicture(data, prefix + std::to_string(i) + "\\0.bmp"),
                  hiding);
    hiding.size /= hiding.objects;
    int strewn_in_mask = 0;
    for (std::size_t p = 0; p < built.layout.shows.size(); ++p) {
      const std::uint16_t what = built.layout.shows[p];
      if (what == mkdemo::LevelLayout::kDecoy || what == mkdemo::LevelLayout::kCover)
        strewn_in_mask += mask.Pixel(int(p % 1024), int(p / 1024)) != platform::kWhite;
    }
    EXPECT_EQ(strewn_in_mask, 0) << "decoys and covers are nothing to find";
    EXPECT_GE(hiding.decoys, 2 * hiding.objects);
    EXPECT_GT(hiding.partly_hidden, 0);
    levels.push_back(hiding);
  }
  auto third = [&](int first, auto measure) {
    double sum = 0;
    for (int n = first; n < first + 5; ++n) sum += measure(levels[std::size_t(n)]);
    return sum / 5;
  };
  auto decoys = [](const Hiding& h) { return double(h.decoys) / h.objects; };
  auto hidden = [](const Hiding& h) { return double(h.partly_hidden) / h.objects; };
  auto size = [](const Hiding& h) { return h.size; };
  EXPECT_LT(third(0, decoys), third(5, decoys));
  EXPECT_LT(third(5, decoys), third(10, decoys));
  EXPECT_LT(third(0, hidden), third(10, hidden));
  EXPECT_GT(third(0, size), third(10, size));
}

}  // namespace
