// The little language of `$name` and `${expression}` in picture sources.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bake/pictures/Variables.h"

namespace bake {

/// `text` with every `$name` and `${expression}` replaced by its value. Chance depends only on `seed`
/// and the text. Throws `std::invalid_argument` on an unknown name or a malformed expression.
std::string substitute(std::string_view text, const Variables& variables, std::uint64_t seed);

std::string evaluate(std::string_view expression, const Variables& variables, std::uint64_t seed);

/// Everything is true but the empty text, "0" and "false".
bool isTrue(std::string_view value);

}  // namespace bake
