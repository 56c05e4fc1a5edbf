// A key as a player reads it on its cap: a letter, a digit or a sign as it stands, and a key that bears a
// word or an arrow in the words of the current language.
#pragma once

#include <string>

namespace game {

[[nodiscard]] std::string keyLabel(int code);

}  // namespace game
