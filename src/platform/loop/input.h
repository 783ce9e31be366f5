#pragma once
#include <cstdint>

namespace platform {

// Virtual-key codes of the desktop the game was written for.
namespace vk {
constexpr int kBack = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kPrior = 33;  // Page Up
constexpr int kNext = 34;   // Page Down
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kF1 = 112;  // kF1 + n - 1 is Fn
}  // namespace vk

enum class InputKind {
  MouseMove,
  MouseDown,  // left button
  MouseUp,
  DoubleDown,  // the second press of a double click
  KeyDown,     // key is a virtual-key code
  KeyPress,    // character is the Windows-1251 character the key produced
};

// Input as the window system reports it, in client coordinates of the 1024 x 768 screen.
struct InputEvent {
  InputKind kind = InputKind::MouseMove;
  int x = 0;
  int y = 0;
  int key = 0;
  char character = 0;
};

}  // namespace platform
