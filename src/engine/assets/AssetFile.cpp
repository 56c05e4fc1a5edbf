/*
 * Sizes a buffer by the file's length, fills it in one read and throws an AssetError naming the
 * file if either fails.
 */
#include "engine/assets/AssetFile.h"

#include <fstream>

#include "engine/assets/AssetError.h"

namespace engine {

std::vector<std::byte> readAssetFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw AssetError(file.string(), error.message());

  std::vector<std::byte> bytes(size);
  std::ifstream stream(file, std::ios::binary);
  // A file that has shrunk meanwhile fails here too, as a short read does.
  if (!stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    throw AssetError(file.string(), "it cannot be read");
  }
  return bytes;
}

}  // namespace engine
