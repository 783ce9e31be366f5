#pragma once
#include <string>
#include <vector>

#include "check_context.h"
#include "game/level_description.h"
#include "mask_census.h"

// The checks of one level's objects, after its description and pictures are read.
namespace dzcheck {

// An object with the line of the description it comes from (from 1).
struct DescribedObject {
  int line = 0;
  game::TObgektTupe object;
};

struct LevelReading {
  int level = 0;
  std::string description;  // the description's entry, UTF-8
  // Every line that is an object, also those the game never reaches.
  std::vector<DescribedObject> objects;
  // How many of them the game plays: those before the first line that is not an object.
  std::size_t in_play = 0;
};

// The caption band at the top of the screen, where a found object's name flashes.
platform::Rect CaptionBand();

// Each object's region in the mask (none when the mask did not load), its colour against the
// others', its sound and its animation frames.
void CheckObjects(CheckContext& context, const LevelReading& reading, const MaskCensus* census);
// Small regions of the mask that no object claims.
void CheckUnclaimedColours(CheckContext& context, const LevelReading& reading, const MaskCensus& census);
// The list of names on the open scroll.
void CheckList(CheckContext& context, const LevelReading& reading);

}  // namespace dzcheck
