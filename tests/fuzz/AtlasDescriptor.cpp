// Feeds any bytes to the reader of atlas descriptors. A refusal is an AssetError; anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/assets/AtlasSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const engine::AtlasSheet sheet =
        engine::AtlasSheet::parse({reinterpret_cast<const char*>(data), size}, "fuzzed.xml");
    for (const auto& [name, clip] : sheet.clips) {
      for (const engine::AtlasFrame& frame : clip.frames) {
        if (frame.offset + frame.length > sheet.packSize) __builtin_trap();
      }
    }
  } catch (const engine::AssetError&) {
  }
  return 0;
}
