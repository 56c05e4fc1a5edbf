// Plays one trial of a sweep again, in this process, and takes pictures on the way.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "drive/Trial.h"
#include "platform/HeadlessPlatform.h"

namespace drive {

struct Album {
  std::vector<int> frames;
  int every = 0;  // Also a picture after each so many frames.
  std::filesystem::path folder = ".";
};

// Each picture is named after its frame, and comes with a description of the level on standard error.
void replay(const platform::HeadlessOptions& options, const Trial& trial, const Album& album,
            std::ostream& line);

}  // namespace drive
