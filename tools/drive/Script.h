// The driver's protocol: one command a line, each answered with one line of JSON. See docs/driver.md.
#pragma once

#include <cstdint>
#include <exception>
#include <iosfwd>

#include "platform/HeadlessPlatform.h"

namespace drive {

void writeError(std::ostream& answers, const std::exception& error);

// Plays a script on a new session. At the first error it answers {"error": ...} and returns false.
bool runScript(const platform::HeadlessOptions& options, std::uint64_t seed, std::istream& script,
               std::ostream& answers);

}  // namespace drive
