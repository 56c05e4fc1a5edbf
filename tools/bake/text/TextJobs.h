// Bakes the translations table, and the fonts cut down to what it needs.
#pragma once

#include <vector>

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace bake {

/// Fails on a text with a character that a font of its language cannot draw.
std::vector<Job> textJobs(const fs::path& assets);

}  // namespace bake
