#pragma once
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_size.h"

namespace app {

// The small bar that shows the music's volume for a second after the player changes it: ten
// segments, lit up to the volume; struck through in red while the sound is muted.
platform::Picture DrawVolumeBar(int percent, bool muted);

inline constexpr platform::Size kVolumeBarSize{200, 28};
// In the top right corner, clear of the caption the game flashes at the top's middle.
inline constexpr platform::Point kVolumeBarAt{platform::kScreenWidth - kVolumeBarSize.width - 16, 16};
inline constexpr std::uint32_t kVolumeBarMs = 1000;

}  // namespace app
