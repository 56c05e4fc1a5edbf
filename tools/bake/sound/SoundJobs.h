// Bakes the music and the effects to Ogg files.
#pragma once

#include <vector>

#include "bake/core/Files.h"
#include "bake/core/Job.h"

namespace bake {

/// One job for each tune in assets/music/ and each recipe in assets/effects/.
std::vector<Job> soundJobs(const fs::path& assets);

}  // namespace bake
