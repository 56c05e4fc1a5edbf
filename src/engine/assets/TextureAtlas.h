// The named pictures and clips of one pack of frames. It is a handle: copies share the atlas.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

// Making an atlas reads its descriptor only. A frame is decoded when a renderer first needs it.
class TextureAtlas {
 public:
  // Holds nothing.
  TextureAtlas() = default;
  explicit TextureAtlas(AtlasSheet sheet);

  // Both throw AssetError. The pack lies beside the descriptor; `pack` must outlive the atlas.
  [[nodiscard]] static TextureAtlas fromFile(const std::filesystem::path& descriptor);
  [[nodiscard]] static TextureAtlas fromMemory(const std::string& name, std::span<const std::byte> descriptor,
                                               std::span<const std::byte> pack);

  // A picture, or the first frame of a clip. A name that the atlas lacks is reported as missing.
  [[nodiscard]] Texture getTexture(std::string_view name) const;
  // The same, but silent: the texture is empty when there is none.
  [[nodiscard]] Texture findTexture(std::string_view name) const;
  // Every frame of whatever has a name that starts with `prefix`, in name order.
  [[nodiscard]] std::vector<Texture> findTextures(std::string_view prefix) const;

  [[nodiscard]] const std::shared_ptr<const AtlasSheet>& sheet() const { return sheet_; }

 private:
  std::shared_ptr<const AtlasSheet> sheet_;
};

}  // namespace engine
