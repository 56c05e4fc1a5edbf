/*
 * Turns a control's name into its enumerator by finding the name's place in a table that runs
 * parallel to the enum. The match is exact, so case and stray spaces count.
 */
#include "platform/PadControl.h"

#include <algorithm>
#include <array>

namespace platform {

std::optional<PadControl> padControlNamed(std::string_view name) {
  // The order must be that of PadControl, since a name's index becomes the enumerator: DPAD_UP is
  // at 8 and BUTTON_TOP at 13 in both. A control added or moved there must be added or moved here
  // too. A name too many does not compile, but one too few does: the last entry is then an empty
  // view, which an empty name would match.
  static constexpr std::array<std::string_view, PAD_CONTROL_COUNT> NAMES = {"STICK_LEFT_UP",
                                                                            "STICK_LEFT_RIGHT",
                                                                            "STICK_LEFT_DOWN",
                                                                            "STICK_LEFT_LEFT",
                                                                            "STICK_RIGHT_UP",
                                                                            "STICK_RIGHT_RIGHT",
                                                                            "STICK_RIGHT_DOWN",
                                                                            "STICK_RIGHT_LEFT",
                                                                            "DPAD_UP",
                                                                            "DPAD_RIGHT",
                                                                            "DPAD_DOWN",
                                                                            "DPAD_LEFT",
                                                                            "BUTTON_BOTTOM",
                                                                            "BUTTON_TOP",
                                                                            "BUTTON_RIGHT",
                                                                            "BUTTON_LEFT",
                                                                            "START",
                                                                            "SELECT",
                                                                            "L1",
                                                                            "R1",
                                                                            "L2",
                                                                            "R2",
                                                                            "L3",
                                                                            "R3"};
  const auto* found = std::find(NAMES.begin(), NAMES.end(), name);
  // An unknown name, or an empty one while the table is full, ends here, so the cast below only
  // sees indices from 0 to PAD_CONTROL_COUNT - 1.
  if (found == NAMES.end()) return std::nullopt;
  // "L1" is found at 18, which is PadControl::L1.
  return static_cast<PadControl>(found - NAMES.begin());
}

}  // namespace platform
