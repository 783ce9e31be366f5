// The scroll every level shows: its sixteen frames and the click regions of its mask.
#include <algorithm>
#include <vector>

#include "check_context.h"
#include "game/level_description.h"
#include "game/screen_layout.h"
#include "mask_census.h"
#include "platform/graphics/screen_size.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace dzcheck {
namespace {

struct ScrollControl {
  platform::TColor colour;
  const char* missing;  // the finding, with %s for the colour
};
constexpr ScrollControl kScrollControls[] = {
    {game::kOpenControl, platform::TrLater("no opening control, in colour %s, on the screen: the scroll never "
                                           "unrolls and the list of names is never seen")},
    {game::kCloseControl, platform::TrLater("no closing control, in colour %s, on the screen: an unrolled scroll "
                                            "can never be rolled up again")},
};

}  // namespace

void CheckScroll(CheckContext& context) {
  std::vector<std::string> entries;
  for (int frame = 0; frame < game::kScrollFrameCount; ++frame) entries.push_back(game::ScrollFrameEntry(frame));
  entries.push_back(game::kScrollMaskEntry);
  if (std::none_of(entries.begin(), entries.end(),
                   [&](const std::string& entry) { return game::HasEntry(context.menu.file, entry); })) {
    context.findings.Add(Severity::Error, std::nullopt, Shown(entries.front()),
                         platform::Formatted(platform::Tr("the menu archive holds none of the scroll's pictures (%s to "
                                                          "%s and %s): no level shows its scroll or its list of names"),
                                             Shown(entries.front()), Shown(entries[game::kScrollFrameCount - 1]),
                                             Shown(entries.back())));
    return;
  }
  platform::Picture picture;
  for (int frame = 0; frame < game::kScrollFrameCount; ++frame)
    CheckPicture(context, context.menu, std::nullopt, game::ScrollFrameEntry(frame), picture);
  if (!CheckPicture(context, context.menu, std::nullopt, game::kScrollMaskEntry, picture,
                    platform::Tr("the scroll takes no click")))
    return;
  // The mask's top-left pixel lies at the scroll's top on the screen; clicks reach it only there.
  const platform::Rect reach{0, 0, platform::kScreenWidth, platform::kScreenHeight - game::kScrollTop};
  const MaskCensus census(picture, reach, platform::Rect{}, platform::Rect{});
  for (const ScrollControl& control : kScrollControls) {
    if (census.Find(control.colour)) continue;
    context.findings.Add(Severity::Warning, std::nullopt, Shown(game::kScrollMaskEntry),
                         platform::Formatted(platform::Tr(control.missing), ColourText(control.colour)));
  }
  // The list is read on the open parchment, which the mask's body region outlines.
  if (const ColourRegion* body = census.Find(game::kScrollBody))
    context.list_bottom = game::kScrollTop + body->bounds.y + body->bounds.height;
}

}  // namespace dzcheck
