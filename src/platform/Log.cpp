/*
 * Writes one finished line to standard error, behind a fixed prefix.
 */
#include "platform/Log.h"

#include <cstdio>

namespace platform {

void logLine(std::string_view line) { fmt::print(stderr, "tobrino: {}\n", line); }

}  // namespace platform
