// A level's objects against its mask, its sounds, its frames and the scroll's list.
#include <algorithm>
#include <set>

#include "game/list_layout.h"
#include "game/screen_layout.h"
#include "level_checks.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_size.h"
#include "state/game_files.h"

namespace dzcheck {
namespace {

// A region of fewer pixels than a 4 x 4 square is too small to click.
constexpr int kSmallestRegion = 16;
// A colour no object claims is taken for a slip in a description when its region is no larger
// than an object's could be: up to a twentieth of the screen. Larger ones belong to the mask's
// design.
constexpr int kLargestStrayRegion = platform::kScreenWidth * platform::kScreenHeight / 20;
// Stray colours listed one by one in a level; the rest are counted in one more finding.
constexpr std::size_t kStrayColoursListed = 10;

void AddFor(CheckContext& context, Severity severity, const LevelReading& reading, const DescribedObject& o,
            const std::string& message) {
  context.findings.AddForObject(severity, reading.level, reading.description, o.line, o.object.DisplayName, message);
}

// The last row is inclusive: a rectangle at y 10 with height 5 reads "y 10 to 14".
std::string RowsText(const platform::Rect& r) {
  return "y " + std::to_string(r.y) + " to " + std::to_string(r.y + r.height - 1);
}

// Rounds down, so 2 of 3 gives 66%. The whole must not be 0; callers pass the pixel count of a
// region the census found, which is at least 1.
std::string Percent(int part, int whole) { return std::to_string(part * 100 / whole) + "%"; }

std::string MaskName(const LevelReading& reading) { return Shown(game::LevelMaskEntry(reading.level)); }

// The first three tests each end the check, because an object that can never be found needs no
// advice about its region's size or place. The three warnings after them are independent, and one
// object can get them all.
void CheckRegion(CheckContext& context, const LevelReading& reading, const DescribedObject& o,
                 const MaskCensus& census) {
  const platform::TColor colour = o.object.MaskColor;
  // Null when the colour is not in reach; it is not dereferenced until the test for that below has
  // returned.
  const ColourRegion* region = census.Find(colour);
  if (colour == platform::kWhite) {
    AddFor(context, Severity::Error, reading, o,
           "its colour is white " + ColourText(colour) + ", where a click finds nothing: it can never be found");
    return;
  }
  // Comes before the test for a missing region, so that such a value gets its real reason and not
  // the report that it is nowhere in the mask.
  if (colour > 0xFFFFFF) {
    AddFor(context, Severity::Error, reading, o,
           "its colour " + ColourText(colour) +
               " is no colour a pixel can have (a system colour, clNone or clDefault): it can never be found");
    return;
  }
  if (!region) {
    std::string message = "its colour " + ColourText(colour) + " is nowhere in " + MaskName(reading) +
                          " on the screen: it can never be found";
    // Red 200, green 10, blue 30 becomes red 30, green 10, blue 200. When red equals blue the swap
    // changes nothing, and there is no hint to give.
    const platform::TColor swapped =
        platform::RGB(platform::BlueOf(colour), platform::GreenOf(colour), platform::RedOf(colour));
    if (swapped != colour && census.Find(swapped))
      message += " (the mask has " + ColourText(swapped) + ": red and blue the other way round?)";
    AddFor(context, Severity::Error, reading, o, message);
    return;
  }
  if (region->pixels < kSmallestRegion)
    AddFor(context, Severity::Warning, reading, o,
           "its region in " + MaskName(reading) + " is " + std::to_string(region->pixels) +
               (region->pixels == 1 ? " pixel" : " pixels") + ", too small to click");
  const platform::Rect& strip = game::kScrollStrip;
  // Warns only when more than half is covered: 50 of 100 pixels passes, 51 does not. Doubling the
  // part avoids the rounding that halving an odd count would bring.
  if (2 * region->under_scroll > region->pixels)
    AddFor(context, Severity::Warning, reading, o,
           Percent(region->under_scroll, region->pixels) + " of its region lies under the scroll's strip (x " +
               std::to_string(strip.x) + " to " + std::to_string(strip.x + strip.width - 1) + ", " + RowsText(strip) +
               "), which the unrolled scroll covers");
  if (2 * region->under_caption > region->pixels)
    AddFor(context, Severity::Warning, reading, o,
           Percent(region->under_caption, region->pixels) + " of its region lies in the caption band (" +
               RowsText(CaptionBand()) + "), where the name of each object found flashes and is wiped");
}

// The first object before it with the same colour that is not of its group.
void CheckSharedColour(CheckContext& context, const LevelReading& reading, std::size_t index) {
  const game::TObgektTupe& object = reading.objects[index].object;
  for (std::size_t i = 0; i < index; ++i) {
    const game::TObgektTupe& other = reading.objects[i].object;
    if (other.MaskColor != object.MaskColor) continue;
    // "none" stands for having no group, so two objects that both say "none" are not taken as
    // belonging together.
    if (other.GroupKey == object.GroupKey && object.GroupKey != "none") continue;
    AddFor(context, Severity::Warning, reading, reading.objects[index],
           "it shares its colour " + ColourText(object.MaskColor) + " with line " +
               std::to_string(reading.objects[i].line) + " (\"" + Shown(other.DisplayName) +
               "\"), which is not of its group: one click finds both");
    return;
  }
}

// A sound many objects name is one finding, at the first of them.
void CheckSound(CheckContext& context, const LevelReading& reading, const DescribedObject& o) {
  if (o.object.SoundFile == "none") return;
  const std::string file = state::SoundFileName(o.object.SoundFile);
  // The full path is the key both for the remembered result and for repeats, so objects whose
  // names lead to the same file count as naming one sound.
  const std::string path = context.InFolder(file);
  const std::optional<std::string> fault = context.waves.Fault(path);
  // The order matters: a sound without a fault returns before Met is asked, so only faulty files
  // are entered among the repeated ones.
  if (!fault || context.repeated.Met(path, context.findings, "more objects name it")) return;
  AddFor(context, Severity::Warning, reading, o, "its sound " + Shown(file) + ": " + *fault);
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : ", ") + names[i];
  return text;
}

// Gathers the faults of all frames first, so that an object gets at most one warning for missing
// frames and one for broken ones. An unreadable data file is not the fault of a single frame and
// goes to AddDataFileFault instead.
void CheckFrames(CheckContext& context, const LevelReading& reading, const DescribedObject& o) {
  std::vector<std::string> missing, broken;
  platform::Picture frame;
  for (int k = 0; k < game::kObjectFrameCount; ++k) {
    const std::string entry = game::ObjectFrameEntry(reading.level, o.line - 1, k);
    const std::optional<game::PictureFault> fault = game::LoadEntryPicture(context.levels.file, entry, frame);
    if (!fault) continue;
    if (fault->kind == game::PictureFault::Kind::NotInArchive)
      missing.push_back(Shown(entry));
    else if (fault->data_file_unreadable)
      AddDataFileFault(context, context.levels, entry, fault->error);
    else
      broken.push_back(Shown(entry) + " (" + FaultText(*fault, context.levels) + ")");
  }
  // With every frame missing, the first and last names stand for the whole range. The loop ran in
  // frame order, so front and back are those two, and broken is then empty.
  if (missing.size() == game::kObjectFrameCount)
    AddFor(context, Severity::Warning, reading, o,
           "the level archive holds none of its animation frames (" + missing.front() + " to " + missing.back() +
               "): its find shows nothing");
  else if (!missing.empty())
    AddFor(context, Severity::Warning, reading, o,
           std::string(missing.size() == 1 ? "its animation frame " : "its animation frames ") + Listed(missing) +
               (missing.size() == 1 ? " is" : " are") + " not in the level archive: its find shows nothing there");
  if (!broken.empty())
    AddFor(context, Severity::Warning, reading, o,
           std::string(broken.size() == 1 ? "its animation frame " : "its animation frames ") + Listed(broken) +
               " cannot be shown: the game reports it when the object is found");
}

}  // namespace

// The height is measured in the caption's own font on the first call and kept for later ones. The
// band runs the full width of the screen, so the length of a name does not matter.
platform::Rect CaptionBand() {
  static const int height =
      platform::Picture::TextExtent("Ag", platform::Font::Points(platform::kGameDisplayFace, game::kCaptionPoints))
          .height;
  return platform::Rect{0, game::kCaptionTop, platform::kScreenWidth, height};
}

// The census may be null, and then only the region check is left out; the other three work from
// the descriptions and files alone.
void CheckObjects(CheckContext& context, const LevelReading& reading, const MaskCensus* census) {
  for (std::size_t i = 0; i < reading.objects.size(); ++i) {
    const DescribedObject& o = reading.objects[i];
    if (census) CheckRegion(context, reading, o, *census);
    CheckSharedColour(context, reading, i);
    CheckSound(context, reading, o);
    CheckFrames(context, reading, o);
  }
}

// Reports the small regions that are neither claimed, white nor the background. Objects are
// matched by colour alone, so one object is enough to claim a colour.
void CheckUnclaimedColours(CheckContext& context, const LevelReading& reading, const MaskCensus& census) {
  std::set<platform::TColor> claimed;
  for (const DescribedObject& o : reading.objects) claimed.insert(o.object.MaskColor);
  const platform::TColor background = census.MostCommon();
  // The pointers lead into the census's own map, so the census must outlive this list.
  std::vector<std::pair<platform::TColor, const ColourRegion*>> strays;
  for (const auto& [colour, region] : census.Regions())
    if (!claimed.count(colour) && colour != platform::kWhite && colour != background &&
        region.pixels <= kLargestStrayRegion)
      strays.emplace_back(colour, &region);
  // In reading order of where they lie, so that a run gives the same list every time.
  std::sort(strays.begin(), strays.end(), [](const auto& a, const auto& b) {
    const platform::Rect &ra = a.second->bounds, &rb = b.second->bounds;
    // The colour comes last to settle the order of two regions whose bounds start at the same
    // corner; without it their order could follow the hash map's.
    return std::tie(ra.y, ra.x, a.first) < std::tie(rb.y, rb.x, b.first);
  });
  // The objects whose colour the mask lacks: a stray colour may be what one of them meant.
  std::vector<const DescribedObject*> lost;
  // Values above 0xFFFFFF are left out, as they are no pixel colours and a distance from them
  // would mean nothing.
  for (const DescribedObject& o : reading.objects)
    if (!census.Find(o.object.MaskColor) && o.object.MaskColor <= 0xFFFFFF) lost.push_back(&o);
  const std::string mask = MaskName(reading);
  for (std::size_t i = 0; i < strays.size() && i < kStrayColoursListed; ++i) {
    const auto& [colour, region] = strays[i];
    const platform::Rect& b = region->bounds;
    std::string message = "colour " + ColourText(colour) + " covers " + std::to_string(region->pixels) +
                          " pixels from (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ") to (" +
                          std::to_string(b.x + b.width - 1) + ", " + std::to_string(b.y + b.height - 1) +
                          ") and no object claims it: a click there finds nothing";
    // The distance is the sum of the differences in red, green and blue: (200, 10, 30) and (190,
    // 10, 35) are 15 apart. On a tie the earlier object wins. There is no upper limit, and several
    // strays may name the same object, so the message only asks.
    const auto nearest = std::min_element(lost.begin(), lost.end(), [&](const auto* a, const auto* b) {
      auto distance = [&](platform::TColor c) {
        return std::abs(platform::RedOf(c) - platform::RedOf(colour)) +
               std::abs(platform::GreenOf(c) - platform::GreenOf(colour)) +
               std::abs(platform::BlueOf(c) - platform::BlueOf(colour));
      };
      return distance(a->object.MaskColor) < distance(b->object.MaskColor);
    });
    if (nearest != lost.end())
      message += " (meant for line " + std::to_string((*nearest)->line) + ", \"" +
                 Shown((*nearest)->object.DisplayName) + "\", whose colour is not in the mask?)";
    context.findings.Add(Severity::Warning, reading.level, mask, message);
  }
  // With 13 strays, ten are listed above and this finding sums up the other 3; with exactly ten it
  // is not added.
  if (strays.size() > kStrayColoursListed) {
    int pixels = 0;
    for (std::size_t i = kStrayColoursListed; i < strays.size(); ++i) pixels += strays[i].second->pixels;
    const std::size_t more = strays.size() - kStrayColoursListed;
    context.findings.Add(
        Severity::Warning, reading.level, mask,
        std::to_string(more) +
            (more == 1 ? " more colour that no object claims covers " : " more colours that no object claims cover ") +
            std::to_string(pixels) + " pixels");
  }
}

// Lays out the first in_play objects as the game does. They are copied in order from the start, so
// an entry's object index fits both the table and reading.objects.
void CheckList(CheckContext& context, const LevelReading& reading) {
  std::vector<game::TObgektTupe> table;
  for (std::size_t i = 0; i < reading.in_play; ++i) table.push_back(reading.objects[i].object);
  const std::vector<game::ListEntry> entries = game::LayOutList(table);
  const int line_width = game::kListRight - game::kListLeft;
  for (const game::ListEntry& entry : entries)
    if (entry.box.width > line_width)
      AddFor(context, Severity::Warning, reading, reading.objects[entry.object],
             "its name takes " + std::to_string(entry.box.width) + " pixels on the scroll's list, more than a line's " +
                 std::to_string(line_width) + ": it runs past the scroll's edge");
  // list_bottom is the first row past the parchment, so a box ending exactly there is still seen:
  // with 400, a line of height 20 fits at y 380 but not at 381. CheckScroll sets it from the
  // scroll's mask, so it has to run first for that value to count.
  const auto below = std::find_if(entries.begin(), entries.end(), [&](const game::ListEntry& entry) {
    return entry.box.y + entry.box.height > context.list_bottom;
  });
  if (below == entries.end()) return;
  // Entries after the first one below are taken to be below as well. If 3 remain from it to the
  // end, the message names this one "and 2 after it".
  const auto more = std::distance(below, entries.end()) - 1;
  AddFor(context, Severity::Warning, reading, reading.objects[below->object],
         "the list of names runs below the open scroll, which ends at y " + std::to_string(context.list_bottom - 1) +
             ": this name" + (more ? " and " + std::to_string(more) + " after it are" : " is") + " not seen");
}

}  // namespace dzcheck
