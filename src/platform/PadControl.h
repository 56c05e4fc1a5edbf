// The controls of a gamepad, in the Xbox 360 layout. A stick counts as four buttons, a trigger as one.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

enum class PadControl {
  STICK_LEFT_UP,
  STICK_LEFT_RIGHT,
  STICK_LEFT_DOWN,
  STICK_LEFT_LEFT,
  STICK_RIGHT_UP,
  STICK_RIGHT_RIGHT,
  STICK_RIGHT_DOWN,
  STICK_RIGHT_LEFT,
  DPAD_UP,
  DPAD_RIGHT,
  DPAD_DOWN,
  DPAD_LEFT,
  BUTTON_BOTTOM,
  BUTTON_TOP,
  BUTTON_RIGHT,
  BUTTON_LEFT,
  START,
  SELECT,
  L1,
  R1,
  L2,
  R2,
  L3,
  R3,
};

inline constexpr std::size_t PAD_CONTROL_COUNT = static_cast<std::size_t>(PadControl::R3) + 1;

[[nodiscard]] std::optional<PadControl> padControlNamed(std::string_view name);

}  // namespace platform
