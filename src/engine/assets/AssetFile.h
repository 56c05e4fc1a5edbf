// Reading a data file that must be there.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/AssetError.h"
#include "platform/storage/Files.h"

namespace engine {

[[nodiscard]] inline std::string readAssetFile(const std::filesystem::path& file) {
  std::optional<std::string> bytes = platform::readFile(file);
  if (!bytes) throw AssetError(file.string(), "it is missing or unreadable");
  return std::move(*bytes);
}

}  // namespace engine
