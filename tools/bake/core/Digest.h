// Content hashes: the names under which baked results are cached.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Forty hexadecimal digits that change with any of the parts, their order or the boundaries between them.
std::string digest(const std::vector<std::string_view>& parts);

}  // namespace bake
