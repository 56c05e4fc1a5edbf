// What a player can ask for, whatever the device.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

enum class Action { left, right, up, down, shoot, dash_back, dash_left, dash_right, start, escape };

inline constexpr std::size_t ACTION_COUNT = static_cast<std::size_t>(Action::escape) + 1;

// No action for "nothing" or any other word.
[[nodiscard]] std::optional<Action> actionNamed(std::string_view name);

}  // namespace engine
