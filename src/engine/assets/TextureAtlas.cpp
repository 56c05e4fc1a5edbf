#include "engine/assets/TextureAtlas.h"

#include <fmt/format.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFile.h"
#include "engine/core/Missing.h"

namespace engine {
namespace {

platform::Bitmap decode(std::span<const std::byte> png, int width, int height, const std::string& file) {
  std::optional<platform::Bitmap> bitmap = platform::decodePng(png, width, height);
  if (!bitmap) throw AssetError(file, fmt::format("it is not a PNG of {} x {}", width, height));
  return std::move(*bitmap);
}

std::string_view asText(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

TextureAtlas::TextureAtlas(AtlasSheet sheet) : sheet_(std::make_shared<const AtlasSheet>(std::move(sheet))) {}

TextureAtlas TextureAtlas::fromFile(const std::filesystem::path& descriptor) {
  AtlasSheet sheet = AtlasSheet::parse(readAssetFile(descriptor), descriptor.string());
  const std::filesystem::path image = descriptor.parent_path() / sheet.image;
  if (std::error_code ignored; !std::filesystem::is_regular_file(image, ignored)) {
    throw AssetError(image.string(), "there is no such file");
  }
  sheet.loadPixels = [image, width = sheet.width, height = sheet.height] {
    const std::string png = readAssetFile(image);
    return decode(std::as_bytes(std::span(png)), width, height, image.string());
  };
  return TextureAtlas(std::move(sheet));
}

TextureAtlas TextureAtlas::fromMemory(const std::string& name, std::span<const std::byte> descriptor,
                                      std::span<const std::byte> png) {
  AtlasSheet sheet = AtlasSheet::parse(asText(descriptor), name);
  sheet.loadPixels = [png, image = sheet.image, width = sheet.width, height = sheet.height] {
    return decode(png, width, height, image);
  };
  return TextureAtlas(std::move(sheet));
}

Texture TextureAtlas::getTexture(std::string_view name) const {
  Texture texture = findTexture(name);
  if (!texture) reportMissing("picture", name);
  return texture;
}

Texture TextureAtlas::findTexture(std::string_view name) const {
  if (!sheet_) return {};
  const auto found = sheet_->clips.find(name);
  return found == sheet_->clips.end() ? Texture() : Texture(sheet_, found->second);
}

std::vector<Texture> TextureAtlas::findTextures(std::string_view prefix) const {
  std::vector<Texture> textures;
  if (!sheet_) return textures;
  const auto& clips = sheet_->clips;
  for (auto it = clips.lower_bound(prefix); it != clips.end() && it->first.starts_with(prefix); ++it) {
    const Clip& clip = it->second;
    for (int frame = 0; frame < std::ssize(clip.frames); ++frame) textures.emplace_back(sheet_, clip, frame);
  }
  return textures;
}

}  // namespace engine
