// Everything that the machine tells the game between two frames.
#pragma once

#include <variant>

#include "platform/PadControl.h"

namespace platform {

// A finger, or the mouse with its left button down. In pixels of the screen, from its top left.
struct TouchEvent {
  enum class Phase { began, moved, ended };

  int id = 0;
  Phase phase = Phase::began;
  double x = 0;
  double y = 0;
};

// The mouse moved, clicked or turned its wheel.
struct MouseEvent {};

// The keyboard is a pad that is always connected.
inline constexpr int KEYBOARD_PAD = -1;

struct PadConnectionEvent {
  int pad = 0;
  bool connected = false;
};

struct PadEvent {
  int pad = 0;
  PadControl control{};
  bool pressed = false;
};

// A key went down. The codes are those of platform/KeyCodes.h.
struct KeyEvent {
  int code = 0;
};

struct BackEvent {};
struct BackgroundEvent {};
struct ForegroundEvent {};
// Platform::screenSize() has changed.
struct ResizeEvent {};
// The window was closed, or the process was asked to end.
struct QuitEvent {};

using Event = std::variant<TouchEvent, MouseEvent, PadConnectionEvent, PadEvent, KeyEvent, BackEvent,
                           BackgroundEvent, ForegroundEvent, ResizeEvent, QuitEvent>;

}  // namespace platform
