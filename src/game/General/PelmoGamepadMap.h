// A layout of the raw axes and buttons of one make of pad, by the names that its driver gives them, on a
// computer and on Android. Nothing installs it: pads are read in the platform's standard layout.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/PadControl.h"

namespace game::PelmoGamepadMap {

// A button, or one direction of an axis: the control is on while the axis lies past the threshold on
// that side.
struct Binding {
  std::string_view source;  // "BUTTON_5", "AXIS_1"...
  platform::PadControl control;
  int side = 0;  // 0 for a button; +1 or -1 for the positive or the negative half of an axis.
  double threshold = 0.5;
};

enum class System { computer, android };

[[nodiscard]] std::span<const Binding> layout(System system);

// The control that a raw source at that value turns on, if any. A button counts as pressed above 0.5.
[[nodiscard]] std::optional<platform::PadControl> controlOf(System system, std::string_view source,
                                                            double value);

}  // namespace game::PelmoGamepadMap
