// The baked files that are compiled into the program: texts, configurations, the first pictures and a few
// sounds.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace embedded {

/// The bytes of a file such as "translations.json", valid for the whole run; empty when there is none.
std::span<const std::byte> find(std::string_view fileName);

}  // namespace embedded
