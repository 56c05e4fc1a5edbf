// The driver's protocol: one command a line, each answered with one line of JSON. See docs/driver.md.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "platform/HeadlessPlatform.h"

namespace drive {

// Plays a script on a new session. At the first error it answers {"error": ...} and returns false.
bool runScript(const platform::HeadlessOptions& options, std::uint64_t seed, std::istream& script,
               std::ostream& answers);

}  // namespace drive
