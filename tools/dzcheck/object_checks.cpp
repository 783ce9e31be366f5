// A level's objects against its mask, its sounds, its frames and the scroll's list.
#include <algorithm>
#include <set>

#include "game/list_layout.h"
#include "game/screen_layout.h"
#include "level_checks.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_size.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"
#include "state/game_files.h"

namespace dzcheck {
namespace {

using platform::Formatted;
using platform::Tr;
using platform::TrN;

// A region of fewer pixels than a 4 x 4 square is too small to click.
constexpr int kSmallestRegion = 16;
// A colour no object claims is taken for a slip in a description when its region is no larger
// than an object's could be: up to a twentieth of the screen. Larger ones belong to the mask's
// design.
constexpr int kLargestStrayRegion = platform::kScreenWidth * platform::kScreenHeight / 20;
// Stray colours listed one by one in a level; the rest are counted in one more finding.
constexpr std::size_t kStrayColoursListed = 10;

// Ties a finding to the object's line in the description and to its display name.
void AddFor(CheckContext& context, Severity severity, const LevelReading& reading, const DescribedObject& o,
            const std::string& message) {
  context.findings.AddForObject(severity, reading.level, reading.description, o.line, o.object.DisplayName, message);
}

// Rounds down: 2 of 3 gives 66. The whole must not be 0; the callers pass the size of a region
// that has pixels.
int Percent(int part, int whole) { return part * 100 / whole; }

std::string MaskName(const LevelReading& reading) { return Shown(game::LevelMaskEntry(reading.level)); }

void CheckRegion(CheckContext& context, const LevelReading& reading, const DescribedObject& o,
                 const MaskCensus& census) {
  const platform::TColor colour = o.object.MaskColor;
  // May be null; the two tests on the colour itself come first because they give a better reason
  // than an absent region does.
  const ColourRegion* region = census.Find(colour);
  // White may well be present in the mask, so the lookup alone would let it pass as a colour that
  // can be found.
  if (colour == platform::kWhite) {
    AddFor(context, Severity::Error, reading, o,
           Formatted(Tr("its colour is white %s, where a click finds nothing: it can never be found"),
                     ColourText(colour)));
    return;
  }
  // A pixel has 8 bits for each of red, green and blue, so a larger value matches none. Leaving
  // here also keeps such values out of the swap below, which works on those three parts.
  if (colour > 0xFFFFFF) {
    AddFor(context, Severity::Error, reading, o,
           Formatted(Tr("its colour %s is no colour a pixel can have (a system colour, clNone or clDefault): it "
                        "can never be found"),
                     ColourText(colour)));
    return;
  }
  if (!region) {
    // Red 255, green 128, blue 0 becomes red 0, green 128, blue 255. The swap is suggested only if
    // the mask really has that colour; a colour with equal red and blue swaps to itself and offers
    // nothing.
    const platform::TColor swapped =
        platform::RGB(platform::BlueOf(colour), platform::GreenOf(colour), platform::RedOf(colour));
    AddFor(context, Severity::Error, reading, o,
           swapped != colour && census.Find(swapped)
               ? Formatted(Tr("its colour %s is nowhere in %s on the screen: it can never be found (the mask has "
                              "%s: red and blue the other way round?)"),
                           ColourText(colour), MaskName(reading), ColourText(swapped))
               : Formatted(Tr("its colour %s is nowhere in %s on the screen: it can never be found"),
                           ColourText(colour), MaskName(reading)));
    return;
  }
  // The region exists from here on. The three tests are independent, so a tiny region under the
  // scroll gets two warnings.
  if (region->pixels < kSmallestRegion)
    AddFor(context, Severity::Warning, reading, o,
           Formatted(TrN("its region in %s is %d pixel, too small to click",
                         "its region in %s is %d pixels, too small to click", region->pixels),
                     MaskName(reading), region->pixels));
  const platform::Rect& strip = game::kScrollStrip;
  // Doubling tests for more than half without rounding: 50 of 100 pixels pass, 51 warn. The
  // percentage shown is rounded down, so 51 of 101 warns and reads 50%. The ranges in the text
  // name the last column and row inside the strip, hence the - 1.
  if (2 * region->under_scroll > region->pixels)
    AddFor(context, Severity::Warning, reading, o,
           Formatted(Tr("%d%% of its region lies under the scroll's strip (x %d to %d, y %d to %d), which the "
                        "unrolled scroll covers"),
                     Percent(region->under_scroll, region->pixels), strip.x, strip.x + strip.width - 1, strip.y,
                     strip.y + strip.height - 1));
  // The same majority rule for the caption band.
  if (2 * region->under_caption > region->pixels)
    AddFor(context, Severity::Warning, reading, o,
           Formatted(Tr("%d%% of its region lies in the caption band (y %d to %d), where the name of each object "
                        "found flashes and is wiped"),
                     Percent(region->under_caption, region->pixels), CaptionBand().y,
                     CaptionBand().y + CaptionBand().height - 1));
}

// The first object before it with the same colour that is not of its group.
void CheckSharedColour(CheckContext& context, const LevelReading& reading, std::size_t index) {
  const game::TObgektTupe& object = reading.objects[index].object;
  for (std::size_t i = 0; i < index; ++i) {
    const game::TObgektTupe& other = reading.objects[i].object;
    if (other.MaskColor != object.MaskColor) continue;
    // "none" stands for no group, so two objects that both have it are not of one group and still
    // clash.
    if (other.GroupKey == object.GroupKey && object.GroupKey != "none") continue;
    AddFor(context, Severity::Warning, reading, reading.objects[index],
           Formatted(Tr("it shares its colour %s with line %d (\"%s\"), which is not of its group: one click finds "
                        "both"),
                     ColourText(object.MaskColor), reading.objects[i].line, Shown(other.DisplayName)));
    return;
  }
}

// A sound many objects name is one finding, at the first of them.
void CheckSound(CheckContext& context, const LevelReading& reading, const DescribedObject& o) {
  // "none" means that the object has no sound, so there is no file to look for.
  if (o.object.SoundFile == "none") return;
  const std::string file = state::SoundFileName(o.object.SoundFile);
  const std::string path = context.InFolder(file);
  const std::optional<std::string> fault = context.waves.Fault(path);
  // The order matters: Met is asked only about a file with a fault. When it answers true, the file
  // already has its finding and this object adds no other.
  if (!fault || context.repeated.Met(path, context.findings,
                                     platform::TrNLater("%d more object names it", "%d more objects name it")))
    return;
  AddFor(context, Severity::Warning, reading, o, Formatted(Tr("its sound %s: %s"), Shown(file), *fault));
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : ", ") + names[i];
  return text;
}

void CheckFrames(CheckContext& context, const LevelReading& reading, const DescribedObject& o) {
  std::vector<std::string> missing, broken;
  platform::Picture frame;
  for (int k = 0; k < game::kObjectFrameCount; ++k) {
    const std::string entry = game::ObjectFrameEntry(reading.level, o.line - 1, k);
    // The picture is only a place to load into; what counts is the fault, and no fault means that
    // the frame can be shown.
    const std::optional<game::PictureFault> fault = game::LoadEntryPicture(context.levels.file, entry, frame);
    if (!fault) continue;
    // Three outcomes are kept apart: an absent frame, an archive that cannot be read, and a frame
    // that is there but cannot be shown. The second is a fault of the data file, so it is not held
    // against the object.
    if (fault->kind == game::PictureFault::Kind::NotInArchive)
      missing.push_back(Shown(entry));
    else if (fault->data_file_unreadable)
      AddDataFileFault(context, context.levels, entry, fault->error);
    else
      broken.push_back(Shown(entry) + " (" + FaultText(*fault, context.levels) + ")");
  }
  // When all are absent, the first and last names stand for the whole run; otherwise each absent
  // frame is listed.
  if (missing.size() == game::kObjectFrameCount)
    AddFor(context, Severity::Warning, reading, o,
           Formatted(Tr("the level archive holds none of its animation frames (%s to %s): its find shows nothing"),
                     missing.front(), missing.back()));
  else if (!missing.empty())
    AddFor(context, Severity::Warning, reading, o,
           Formatted(missing.size() == 1
                         ? Tr("its animation frame %s is not in the level archive: its find shows nothing there")
                         : Tr("its animation frames %s are not in the level archive: its find shows nothing there"),
                     Listed(missing)));
  // Not an else: an object with some frames absent and others broken gets both warnings.
  if (!broken.empty())
    AddFor(context, Severity::Warning, reading, o,
           Formatted(broken.size() == 1
                         ? Tr("its animation frame %s cannot be shown: the game reports it when the object is found")
                         : Tr("its animation frames %s cannot be shown: the game reports it when the object is found"),
                     Listed(broken)));
}

}  // namespace

platform::Rect CaptionBand() {
  // Measured on the first call and kept, as CheckRegion asks for the band several times for one
  // object. The sample has a capital and a letter that goes below the baseline.
  static const int height =
      platform::Picture::TextExtent("Ag", platform::Font::Points(platform::kGameDisplayFace, game::kCaptionPoints))
          .height;
  return platform::Rect{0, game::kCaptionTop, platform::kScreenWidth, height};
}

void CheckObjects(CheckContext& context, const LevelReading& reading, const MaskCensus* census) {
  // Goes through every object that was parsed, also those past in_play, so their faults show
  // before the line that cuts them off is mended.
  for (std::size_t i = 0; i < reading.objects.size(); ++i) {
    const DescribedObject& o = reading.objects[i];
    if (census) CheckRegion(context, reading, o, *census);
    // Takes the index rather than the object, because it compares with the objects before it.
    CheckSharedColour(context, reading, i);
    CheckSound(context, reading, o);
    CheckFrames(context, reading, o);
  }
}

void CheckUnclaimedColours(CheckContext& context, const LevelReading& reading, const MaskCensus& census) {
  std::set<platform::TColor> claimed;
  // Objects that are not in play claim their colours too; otherwise one bad line would turn the
  // regions of all later objects into strays.
  for (const DescribedObject& o : reading.objects) claimed.insert(o.object.MaskColor);
  // The commonest colour is taken as the mask's ground and left out, like white, where a click
  // finds nothing anyway.
  const platform::TColor background = census.MostCommon();
  std::vector<std::pair<platform::TColor, const ColourRegion*>> strays;
  // The pointers kept here lead into the census's own map, so they hold only as long as the census
  // lives and is not changed.
  for (const auto& [colour, region] : census.Regions())
    if (!claimed.count(colour) && colour != platform::kWhite && colour != background &&
        region.pixels <= kLargestStrayRegion)
      strays.emplace_back(colour, &region);
  // In reading order of where they lie, so that a run gives the same list every time.
  std::sort(strays.begin(), strays.end(), [](const auto& a, const auto& b) {
    const platform::Rect &ra = a.second->bounds, &rb = b.second->bounds;
    // Top edge first, then left edge: a region at y 10, x 50 comes before one at y 12, x 5. Two
    // regions can share that corner, so the colour settles the rest; the map itself promises no
    // order.
    return std::tie(ra.y, ra.x, a.first) < std::tie(rb.y, rb.x, b.first);
  });
  // The objects whose colour the mask lacks: a stray colour may be what one of them meant.
  std::vector<const DescribedObject*> lost;
  // Values above 0xFFFFFF are left out because they have no red, green and blue to compare with a
  // stray's.
  for (const DescribedObject& o : reading.objects)
    if (!census.Find(o.object.MaskColor) && o.object.MaskColor <= 0xFFFFFF) lost.push_back(&o);
  const std::string mask = MaskName(reading);
  for (std::size_t i = 0; i < strays.size() && i < kStrayColoursListed; ++i) {
    // Not a structured binding: clang before 16 lets no lambda capture one.
    const platform::TColor colour = strays[i].first;
    const ColourRegion* region = strays[i].second;
    const platform::Rect& b = region->bounds;
    // Right and bottom are the last column and row inside the region: x 10 with width 5 ends at
    // 14.
    const int pixels = region->pixels, right = b.x + b.width - 1, bottom = b.y + b.height - 1;
    // With no lost objects this gives end(), and the message then makes no suggestion. On a tie
    // the object that comes first in the description wins. Inside the lambda, b is an object and
    // hides the rectangle of that name.
    const auto nearest = std::min_element(lost.begin(), lost.end(), [&](const auto* a, const auto* b) {
      // The sum of the differences in red, green and blue: (255, 0, 0) against (250, 0, 10) gives
      // 5 + 0 + 10 = 15. There is no upper limit, so the nearest object is suggested however far
      // off it is, and several strays may name the same one.
      auto distance = [&](platform::TColor c) {
        return std::abs(platform::RedOf(c) - platform::RedOf(colour)) +
               std::abs(platform::GreenOf(c) - platform::GreenOf(colour)) +
               std::abs(platform::BlueOf(c) - platform::BlueOf(colour));
      };
      return distance(a->object.MaskColor) < distance(b->object.MaskColor);
    });
    const std::string message =
        nearest == lost.end()
            ? Formatted(TrN("colour %s covers %d pixel from (%d, %d) to (%d, %d) and no object claims it: a click "
                            "there finds nothing",
                            "colour %s covers %d pixels from (%d, %d) to (%d, %d) and no object claims it: a click "
                            "there finds nothing",
                            pixels),
                        ColourText(colour), pixels, b.x, b.y, right, bottom)
            : Formatted(TrN("colour %s covers %d pixel from (%d, %d) to (%d, %d) and no object claims it: a click "
                            "there finds nothing (meant for line %d, \"%s\", whose colour is not in the mask?)",
                            "colour %s covers %d pixels from (%d, %d) to (%d, %d) and no object claims it: a click "
                            "there finds nothing (meant for line %d, \"%s\", whose colour is not in the mask?)",
                            pixels),
                        ColourText(colour), pixels, b.x, b.y, right, bottom, (*nearest)->line,
                        Shown((*nearest)->object.DisplayName));
    context.findings.Add(Severity::Warning, reading.level, mask, message);
  }
  // The rest become a single finding: of 13 strays, 10 are listed and the last 3 in reading order
  // are summed here.
  if (strays.size() > kStrayColoursListed) {
    int pixels = 0;
    for (std::size_t i = kStrayColoursListed; i < strays.size(); ++i) pixels += strays[i].second->pixels;
    const std::size_t more = strays.size() - kStrayColoursListed;
    // TRANSLATORS: %s is the count of pixels, "%d pixels" below.
    context.findings.Add(Severity::Warning, reading.level, mask,
                         Formatted(TrN("%d more colour that no object claims covers %s",
                                       "%d more colours that no object claims cover %s", more),
                                   more, Formatted(TrN("%d pixel", "%d pixels", pixels), pixels)));
  }
}

void CheckList(CheckContext& context, const LevelReading& reading) {
  std::vector<game::TObgektTupe> table;
  // Only the objects in play reach the list. They are the front part of objects, so an index into
  // this table is also a valid index into reading.objects, which the findings below depend on.
  for (std::size_t i = 0; i < reading.in_play; ++i) table.push_back(reading.objects[i].object);
  const std::vector<game::ListEntry> entries = game::LayOutList(table);
  const int line_width = game::kListRight - game::kListLeft;
  // Every name that is too wide gets its own warning, unlike the names below the scroll, which
  // share one.
  for (const game::ListEntry& entry : entries)
    if (entry.box.width > line_width)
      AddFor(context, Severity::Warning, reading, reading.objects[entry.object],
             Formatted(TrN("its name takes %d pixel on the scroll's list, more than a line's %d: it runs past the "
                           "scroll's edge",
                           "its name takes %d pixels on the scroll's list, more than a line's %d: it runs past the "
                           "scroll's edge",
                           entry.box.width),
                       entry.box.width, line_width));
  // The bottom is the first row past the scroll, so a box that ends exactly there still fits. With
  // a bottom of 500, a name at y 480 may be 20 high but not 21, and the message gives 499 as the
  // last row.
  const auto below = std::find_if(entries.begin(), entries.end(), [&](const game::ListEntry& entry) {
    return entry.box.y + entry.box.height > context.list_bottom;
  });
  // Has to come before the lines below, which read the entry that was found.
  if (below == entries.end()) return;
  // Counts the entries after the found one, without testing each: of 12 entries with the tenth the
  // first too low, 12 - 9 - 1 = 2. This relies on the layout going downwards.
  const auto more = std::distance(below, entries.end()) - 1;
  AddFor(context, Severity::Warning, reading, reading.objects[below->object],
         more == 0 ? Formatted(Tr("the list of names runs below the open scroll, which ends at y %d: this name is not "
                                  "seen"),
                               context.list_bottom - 1)
                   : Formatted(TrN("the list of names runs below the open scroll, which ends at y %d: this name and "
                                   "%d after it are not seen",
                                   "the list of names runs below the open scroll, which ends at y %d: this name and "
                                   "%d after it are not seen",
                                   more),
                               context.list_bottom - 1, more));
}

}  // namespace dzcheck
