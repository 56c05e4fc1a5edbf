// Feeds any bytes to the reader of atlases: a descriptor, then after a zero byte the pack of its frames. The
// atlas is read and every frame decoded. A refusal is an AssetError; anything else is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/assets/AssetError.h"
#include "engine/assets/AtlasSheet.h"
#include "engine/assets/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::byte> input(reinterpret_cast<const std::byte*>(data), size);
  const auto split = std::ranges::find(input, std::byte{0});
  const std::span<const std::byte> descriptor(input.begin(), split);
  const std::span<const std::byte> pack =
      split == input.end() ? std::span<const std::byte>() : std::span(split + 1, input.end());
  try {
    const engine::TextureAtlas atlas = engine::TextureAtlas::fromMemory("fuzzed.xml", descriptor, pack);
    const engine::AtlasSheet& sheet = *atlas.sheet();
    for (const auto& [name, clip] : sheet.clips) {
      for (const engine::AtlasFrame& frame : clip.frames) {
        if (frame.offset + frame.length > sheet.packSize) __builtin_trap();
        if (frame.width == 0) continue;
        try {
          const platform::Bitmap pixels = sheet.loadFrame(frame);
          if (pixels.width != frame.width || pixels.height != frame.height ||
              pixels.pixels.size() != static_cast<std::size_t>(frame.width) * frame.height) {
            __builtin_trap();
          }
        } catch (const engine::AssetError&) {
          // A damaged frame leaves the others readable.
        }
      }
    }
  } catch (const engine::AssetError&) {
  }
  return 0;
}
