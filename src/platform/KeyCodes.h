// Keys by the numbers under which the key map is saved: 37 is the left arrow, 65 is A, 190 the full stop.
#pragma once

#include <optional>
#include <string>

namespace platform {

inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_ESCAPE = 27;

// "LEFT", "A", "NUMBER_1", "PERIOD"... A code without a name gives its number.
[[nodiscard]] std::string keyName(int code);

// The code of a key as the window system reports it, if it has one.
[[nodiscard]] std::optional<int> keyCodeOfSymbol(int symbol);

}  // namespace platform
