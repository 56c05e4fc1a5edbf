// The baked files that are compiled into the program: music, texts, configurations and the first pictures.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace embedded {

/// The bytes of a file such as "translations.json", valid for the whole run; empty when there is none.
std::span<const std::byte> find(std::string_view fileName);

}  // namespace embedded
