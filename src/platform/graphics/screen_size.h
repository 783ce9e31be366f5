#pragma once
#include "platform/graphics/geometry.h"

// The game's screen: every form, composed frame and presented picture has this size.
namespace platform {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr Size kScreenSize{kScreenWidth, kScreenHeight};
constexpr Rect kScreenRect{0, 0, kScreenWidth, kScreenHeight};

}  // namespace platform
