// Rebuilds the progress of a returning player from the achievements that the game services remember.
#pragma once

#include <span>
#include <string_view>

namespace game {

// It only ever raises what is saved.
void restoreProgress(std::span<const std::string_view> achievements);

}  // namespace game
