// Measures a crowded story level against a bare window.
#pragma once

#include <iosfwd>

#include "platform/HeadlessPlatform.h"

namespace drive {

// Of this process, in megabytes.
[[nodiscard]] double residentMemory();

// The arena is kept filled with `cells` cells while the undying bot plays. Prints one line of JSON.
void bench(const platform::HeadlessOptions& options, int cells, std::ostream& line);

}  // namespace drive
