/*
 * Turns a descriptor and its pack into an atlas, from disk or from memory. Either way the
 * descriptor is parsed first, the pack's size is checked against it, and two loaders are then put
 * into the sheet, which fetch one frame's bytes each time they are called. Only then does the
 * sheet go behind a shared pointer to const, after which nothing here changes it. Lookups return
 * textures that share that pointer, because each one points at a clip inside the sheet.
 */
#include "engine/assets/TextureAtlas.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFile.h"
#include "engine/core/Missing.h"

namespace engine {
namespace {

platform::Bitmap decode(std::span<const std::byte> png, const AtlasFrame& frame, const std::string& file) {
  std::optional<platform::Bitmap> bitmap = platform::decodePng(png, frame.width, frame.height);
  if (!bitmap) {
    throw AssetError(file, fmt::format("the frame at byte {} is not a PNG of {} x {}", frame.offset,
                                       frame.width, frame.height));
  }
  // The move is spelled out because `*bitmap` is not a plain local variable, and returning it bare
  // would copy the pixels.
  return std::move(*bitmap);
}

std::vector<std::byte> readFrame(const std::string& pack, const AtlasFrame& frame) {
  std::vector<std::byte> png(frame.length);
  std::ifstream file(pack, std::ios::binary);
  // A read that ends short fails as well, so a pack that was cut down after the atlas was made
  // throws here instead of giving a half-filled buffer.
  if (!file.seekg(static_cast<std::streamoff>(frame.offset)) ||
      !file.read(reinterpret_cast<char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
    throw AssetError(pack, "it is missing or unreadable");
  }
  return png;
}

void checkSize(std::size_t size, const AtlasSheet& sheet, const std::string& file) {
  // The loaders do not check offsets again: they rely on parse() having held each frame within
  // `packSize`, and on this equality making that the real size.
  if (size != sheet.packSize) {
    throw AssetError(file, fmt::format("it holds {} bytes rather than {}", size, sheet.packSize));
  }
}

std::string_view asText(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

TextureAtlas::TextureAtlas(AtlasSheet sheet) : sheet_(std::make_shared<const AtlasSheet>(std::move(sheet))) {}

TextureAtlas TextureAtlas::fromFile(const std::filesystem::path& descriptor) {
  AtlasSheet sheet = AtlasSheet::parse(readAssetFile(descriptor), descriptor.string());
  std::string pack = (descriptor.parent_path() / sheet.pack).string();
  std::error_code error;
  // With the error code a failure comes back as a value and is thrown as an AssetError, not as a
  // filesystem_error.
  const std::uintmax_t size = std::filesystem::file_size(pack, error);
  if (error) throw AssetError(pack, "there is no such file");
  checkSize(size, sheet, pack);
  // A frame is read when it is first drawn, and the pack is not held open in between.
  sheet.loadFrame = [pack](const AtlasFrame& frame) { return decode(readFrame(pack, frame), frame, pack); };
  // This lambda moves the path away, so it has to come after the one above, which copies it.
  sheet.startFrame = [pack = std::move(pack)](const AtlasFrame& frame) {
    return platform::PngReading(readFrame(pack, frame), frame.width, frame.height);
  };
  return TextureAtlas(std::move(sheet));
}

TextureAtlas TextureAtlas::fromMemory(const std::string& name, std::span<const std::byte> descriptor,
                                      std::span<const std::byte> pack) {
  AtlasSheet sheet = AtlasSheet::parse(asText(descriptor), name);
  checkSize(pack.size(), sheet, sheet.pack);
  // The span is captured without its bytes, and the pack's name is copied because the sheet itself
  // is moved away below.
  sheet.loadFrame = [pack, file = sheet.pack](const AtlasFrame& frame) {
    return decode(pack.subspan(frame.offset, frame.length), frame, file);
  };
  sheet.startFrame = [pack](const AtlasFrame& frame) {
    const std::span<const std::byte> png = pack.subspan(frame.offset, frame.length);
    return platform::PngReading({png.begin(), png.end()}, frame.width, frame.height);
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
  // Names with the same beginning stand together in the sorted map, so the walk can stop at the
  // first that differs. For "run" among "jump", "run", "run2" and "sit" it starts at "run" and
  // ends at "sit".
  for (auto it = clips.lower_bound(prefix); it != clips.end() && it->first.starts_with(prefix); ++it) {
    const Clip& clip = it->second;
    for (int frame = 0; frame < std::ssize(clip.frames); ++frame) textures.emplace_back(sheet_, clip, frame);
  }
  return textures;
}

}  // namespace engine
