// Reading a data file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace engine {

// Throws AssetError.
[[nodiscard]] std::vector<std::byte> readAssetFile(const std::filesystem::path& file);

}  // namespace engine
