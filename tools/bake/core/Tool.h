// Runs the outside programs that the baker relies on.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Error.h"

namespace bake {

/// Runs a program from the PATH, without a shell, and returns what it printed. If it is missing or fails,
/// the error blames `source` and quotes the program.
std::string runTool(const Place& source, const std::vector<std::string>& command);

}  // namespace bake
