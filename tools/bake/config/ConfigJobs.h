// The configurations that the game reads as they are written: particles and the gamepad's mapping.
#pragma once

#include <vector>

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace bake {

/// Copies assets/particles/*.json and assets/gamepad.json, once their syntax is known to be sound.
std::vector<Job> configJobs(const fs::path& assets);

}  // namespace bake
