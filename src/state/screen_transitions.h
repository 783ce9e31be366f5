#pragma once
#include <array>
#include <cstdint>

#include "platform/transitions/transitions.h"

namespace platform {
class Form;
}

namespace state {

// The transition list both screens hold (their TransitionList1), in its order. A showing
// picks a place at random, so fuse, which holds three places, comes three times as often.
inline constexpr std::array<platform::TransitionKind, 12> kScreenTransitions = {
    platform::TransitionKind::Blend,    platform::TransitionKind::Block, platform::TransitionKind::Circle,
    platform::TransitionKind::Diagonal, platform::TransitionKind::Drip,  platform::TransitionKind::Fuse,
    platform::TransitionKind::Fuse,     platform::TransitionKind::Push,  platform::TransitionKind::Radial,
    platform::TransitionKind::Roll,     platform::TransitionKind::Fuse,  platform::TransitionKind::Waterfall};

// A screen's show transition for the showing under way: the random generator seeded from
// the clock, then one place of the list, each equally likely. Returns the place.
std::int32_t PickShowTransition(platform::Form& form, const platform::TransitionList& list);

}  // namespace state
