// A data file that the game cannot do without is missing or damaged.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

struct AssetError : std::runtime_error {
  AssetError(const std::string& file, const std::string& reason)
      : std::runtime_error("cannot load " + file + ": " + reason) {}
};

}  // namespace engine
