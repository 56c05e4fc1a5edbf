/*
 * Finds files by name in the data built into the program and hands them out as text, or as an
 * atlas made from an .xml and a .pack of the same name.
 */
#include "game/General/EmbeddedFiles.h"

#include "embedded/Embedded.h"
#include "engine/assets/AssetError.h"

namespace game {
namespace {

std::span<const std::byte> embeddedBytes(const std::string& file) {
  const auto bytes = embedded::find(file);
  if (bytes.empty()) throw AssetError(file, "it is not compiled into the game");
  return bytes;
}

}  // namespace

std::string_view embeddedText(const std::string& file) {
  const auto bytes = embeddedBytes(file);
  // The view refers to the found bytes without a copy, and carries their length because no closing
  // zero is assured.
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TextureAtlas embeddedAtlas(const std::string& name) {
  return TextureAtlas::fromMemory(name, embeddedBytes(name + ".xml"), embeddedBytes(name + ".pack"));
}

}  // namespace game
