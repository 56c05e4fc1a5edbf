// From the bytes of a text to its characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A sequence that is broken or cut short becomes U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
