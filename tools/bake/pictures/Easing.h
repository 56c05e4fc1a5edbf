// The curves by which a track reaches a key.
#pragma once

#include <string_view>

namespace bake {

/// Maps progress in time, 0 to 1, to progress in value.
using Easing = double (*)(double);

/// Null if no easing has that name.
Easing findEasing(std::string_view name);

}  // namespace bake
