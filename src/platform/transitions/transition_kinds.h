#pragma once
#include <memory>

#include "platform/transitions/transitions.h"

// The effects behind MakeTransition, for its own use.
namespace platform {

// Wipes that move an edge across the screen (transition_wipes.cpp).
std::unique_ptr<TransitionEffect> NewBlendTransition();
std::unique_ptr<TransitionEffect> NewBlockTransition();
std::unique_ptr<TransitionEffect> NewCircleTransition();
std::unique_ptr<TransitionEffect> NewDiagonalTransition();
std::unique_ptr<TransitionEffect> NewPushTransition();

// Effects whose edge has a shape of its own: a dissolve, a sweep, drips, a roll, strands
// of water (transition_flows.cpp).
std::unique_ptr<TransitionEffect> NewDripTransition();
std::unique_ptr<TransitionEffect> NewFuseTransition();
std::unique_ptr<TransitionEffect> NewRadialTransition();
std::unique_ptr<TransitionEffect> NewRollTransition();
std::unique_ptr<TransitionEffect> NewWaterfallTransition();

}  // namespace platform
