// Which folder of assets/art/ becomes which atlas.
#pragma once

#include <vector>

#include "bake/core/Cache.h"
#include "bake/core/Job.h"
#include "bake/pictures/SourceFile.h"

namespace bake {

/// One job for each atlas. `cache` keeps single frames, so a job renders only those that changed.
std::vector<Job> pictureJobs(const fs::path& assets, const Cache& cache);

/// The <skin> of the pyjama with that id.
const Node& loadPyjama(SourceLibrary& library, const fs::path& art, const std::string& id);

}  // namespace bake
