/*
 * Two constant tables tie the raw source names of a pad to the platform's controls, one for
 * computers and one for Android. layout picks the table of a system, and controlOf walks it from
 * the top and answers with the first row that matches both the name and the value. Nothing is kept
 * between calls.
 */
#include "game/General/PelmoGamepadMap.h"

#include <array>

namespace game::PelmoGamepadMap {
namespace {

using enum platform::PadControl;

constexpr double STICK = 0.2;  // The threshold of the sticks on Android.

// The left stick's vertical axis is inverted: up lies on its negative half.
constexpr std::array COMPUTER{
    Binding{"AXIS_0", STICK_LEFT_RIGHT, 1},
    Binding{"AXIS_0", STICK_LEFT_LEFT, -1},
    Binding{"AXIS_1", STICK_LEFT_DOWN, 1},
    Binding{"AXIS_1", STICK_LEFT_UP, -1},
    Binding{"BUTTON_5", BUTTON_TOP},
    Binding{"BUTTON_6", BUTTON_RIGHT},
    Binding{"BUTTON_7", BUTTON_BOTTOM},
    Binding{"BUTTON_8", BUTTON_LEFT},
    Binding{"BUTTON_9", L1},
    Binding{"BUTTON_10", R1},
    Binding{"BUTTON_11", L2},
    Binding{"BUTTON_12", R2},
    Binding{"BUTTON_13", SELECT},
    Binding{"BUTTON_14", START},
};

// The rows that pass STICK react past 0.2. The triggers and the directional pad are axes here too,
// but keep the default threshold of 0.5.
constexpr std::array ANDROID{
    Binding{"AXIS_0", STICK_LEFT_RIGHT, 1, STICK},
    Binding{"AXIS_0", STICK_LEFT_LEFT, -1, STICK},
    Binding{"AXIS_1", STICK_LEFT_DOWN, 1, STICK},
    Binding{"AXIS_1", STICK_LEFT_UP, -1, STICK},
    Binding{"AXIS_11", STICK_RIGHT_RIGHT, 1, STICK},
    Binding{"AXIS_11", STICK_RIGHT_LEFT, -1, STICK},
    Binding{"AXIS_14", STICK_RIGHT_DOWN, 1, STICK},
    Binding{"AXIS_14", STICK_RIGHT_UP, -1, STICK},
    Binding{"BUTTON_102", L1},
    Binding{"BUTTON_103", R1},
    Binding{"AXIS_17", L2, 1},
    Binding{"AXIS_18", R2, 1},
    Binding{"BUTTON_106", L3},
    Binding{"BUTTON_107", R3},
    Binding{"BUTTON_108", START},
    Binding{"AXIS_16", DPAD_DOWN, 1},
    Binding{"AXIS_16", DPAD_UP, -1},
    Binding{"AXIS_15", DPAD_RIGHT, 1},
    Binding{"AXIS_15", DPAD_LEFT, -1},
    Binding{"BUTTON_100", BUTTON_TOP},
    Binding{"BUTTON_97", BUTTON_RIGHT},
    Binding{"BUTTON_96", BUTTON_BOTTOM},
    Binding{"BUTTON_99", BUTTON_LEFT},
};

}  // namespace

std::span<const Binding> layout(System system) {
  if (system == System::android) return ANDROID;
  return COMPUTER;
}

std::optional<platform::PadControl> controlOf(System system, std::string_view source, double value) {
  for (const Binding& binding : layout(system)) {
    if (binding.source != source) continue;
    // The side folds either half of an axis onto the positive one: AXIS_1 at -0.8 gives -0.8 in
    // the down row, which fails, then 0.8 in the up row, which passes.
    const double along = binding.side == 0 ? value : value * binding.side;
    // Strictly above: a stick at exactly its threshold stays off.
    if (along > binding.threshold) return binding.control;
  }
  return std::nullopt;
}

}  // namespace game::PelmoGamepadMap
