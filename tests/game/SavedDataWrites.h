// A machine that writes each flush of the saved data at once, and counts those writes, and those of the game
// services' own file.
#pragma once

#include "platform/HeadlessPlatform.h"

namespace game {

inline int savedDataWrites = 0;
inline int gameServicesWrites = 0;

inline platform::HeadlessOptions countingSavedDataWrites() {
  return {.writing = platform::Writing::atOnce, .written = [](const std::filesystem::path& file) {
            if (file.filename() == "saved_data_.json") ++savedDataWrites;
            if (file.filename() == "game_services.json") ++gameServicesWrites;
          }};
}

}  // namespace game
