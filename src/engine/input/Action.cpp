/*
 * Finds a name's place in a table and casts it to the action.
 */
#include "engine/input/Action.h"

#include <algorithm>
#include <array>

namespace engine {

std::optional<Action> actionNamed(std::string_view name) {
  // Must keep the order of Action: "shoot" is at index 4, as is Action::shoot.
  static constexpr std::array<std::string_view, ACTION_COUNT> NAMES = {
      "left", "right", "up", "down", "shoot", "dash_back", "dash_left", "dash_right", "start", "escape"};
  const auto* found = std::find(NAMES.begin(), NAMES.end(), name);
  if (found == NAMES.end()) return std::nullopt;
  return static_cast<Action>(found - NAMES.begin());
}

}  // namespace engine
