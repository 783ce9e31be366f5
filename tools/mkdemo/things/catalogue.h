#pragma once
#include <vector>

#include "things/thing.h"

namespace mkdemo {

// Where a thing can rest: on the ground or a floor, on something raised (a table, a shelf,
// a ledge, a stump), or hung from a peg on a wall or a branch.
enum Rest : unsigned { kOnGround = 1, kOnRaised = 2, kOnWall = 4 };
// How it lies when it is not hung: upright on its foot, or flat at any turn.
enum class Pose { Stand, Lie };

struct ThingInfo {
  Thing thing;
  const char* name;    // UTF-8, as the list shows it
  const char* sound;   // a file under sound/
  const char* family;  // things of one family look alike: a decoy never shares a listed one's
  Pose pose;
  unsigned rests;  // Rest bits
  double size;     // against the scene's usual object size
};

const std::vector<ThingInfo>& Catalogue();
const ThingInfo& Info(Thing thing);

}  // namespace mkdemo
