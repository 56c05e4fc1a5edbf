// Writes the assembly source through which the embedded folder becomes part of the program.
#pragma once

#include <map>
#include <string>

namespace bake {

/// Takes the version of every baked file by its path. The text changes whenever an embedded file's version
/// does, which is how the build knows to assemble it again.
std::string embeddedListing(const std::map<std::string, std::string>& versions);

}  // namespace bake
