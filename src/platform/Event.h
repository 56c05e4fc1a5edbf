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

  bool operator==(const TouchEvent&) const = default;
};

// The mouse moved, clicked or turned its wheel.
struct MouseEvent {
  bool operator==(const MouseEvent&) const = default;
};

// The keyboard is a pad that is always connected.
inline constexpr int KEYBOARD_PAD = -1;

struct PadConnectionEvent {
  int pad = 0;
  bool connected = false;

  bool operator==(const PadConnectionEvent&) const = default;
};

struct PadEvent {
  int pad = 0;
  PadControl control{};
  bool pressed = false;

  bool operator==(const PadEvent&) const = default;
};

// A key went down. The codes are those of platform/KeyCodes.h.
struct KeyEvent {
  int code = 0;

  bool operator==(const KeyEvent&) const = default;
};

struct BackEvent {
  bool operator==(const BackEvent&) const = default;
};

struct BackgroundEvent {
  bool operator==(const BackgroundEvent&) const = default;
};

struct ForegroundEvent {
  bool operator==(const ForegroundEvent&) const = default;
};

// The window system has lost the picture, as when the window is uncovered: it must be drawn again.
struct ExposeEvent {
  bool operator==(const ExposeEvent&) const = default;
};

// Platform::screenSize() has changed.
struct ResizeEvent {
  bool operator==(const ResizeEvent&) const = default;
};

// The window was closed, or the process was asked to end.
struct QuitEvent {
  bool operator==(const QuitEvent&) const = default;
};

using Event = std::variant<TouchEvent, MouseEvent, PadConnectionEvent, PadEvent, KeyEvent, BackEvent,
                           BackgroundEvent, ForegroundEvent, ExposeEvent, ResizeEvent, QuitEvent>;

}  // namespace platform
