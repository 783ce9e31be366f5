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
constexpr int kAdd = 107;       // + on the keypad
constexpr int kSubtract = 109;  // - on the keypad
constexpr int kF1 = 112;        // kF1 + n - 1 is Fn
constexpr int kF11 = 122;
constexpr int kF12 = 123;
constexpr int kVolumeMute = 173;
constexpr int kVolumeDown = 174;
constexpr int kVolumeUp = 175;
constexpr int kOemPlus = 187;   // the = + key
constexpr int kOemMinus = 189;  // the - _ key
}  // namespace vk

enum class InputKind {
  MouseMove,
  MouseDown,  // left button
  MouseUp,
  DoubleDown,  // the second press of a double click
  KeyDown,     // key is a virtual-key code
  KeyPress,    // character is the Windows-1251 character the key produced
  // A game pad's button (key is a PadButton) or stick (key is a PadAxis, value its position
  // from -32768 to 32767); the application turns them into the pointer's moves, clicks and keys.
  PadButtonDown,
  PadButtonUp,
  PadAxis,
  // The first finger on a touch screen, at a client point; the application makes a tap a click
  // and a drag a move of the pointer.
  TouchDown,
  TouchMove,
  TouchUp,
  // The window lost or regained the keyboard focus.
  FocusLost,
  FocusGained,
};

// Input as the window system reports it, in client coordinates of the 1024 x 768 screen.
struct InputEvent {
  InputKind kind = InputKind::MouseMove;
  int x = 0;
  int y = 0;
  int key = 0;
  char character = 0;
  int value = 0;
  // With KeyDown: an Alt key was held.
  bool alt = false;
  // Made by the application from a pad or a touch, not reported by the desktop.
  bool synthesized = false;
};

}  // namespace platform
