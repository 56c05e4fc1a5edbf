/*
 * Forwards each short name to the current engine or to the loaded assets. Nothing is cached, so a
 * new engine is picked up at once, but one must exist before any call.
 */
#include "game/Shortcuts.h"

#include "engine/Engine.h"
#include "game/General/GameData.h"

namespace game {

Random& rng() { return Engine::current()->random; }

Juggler& globalJuggler() { return Engine::current()->juggler; }

Input& actions() { return Engine::current()->input; }

SoundManager& sounds() { return Engine::current()->sound; }

void playSound(std::string_view id) { sounds().playSound(id); }

Texture texture(std::string_view name) { return GameData::getInstance().assets.getTexture(name); }

Texture film(std::string_view name) {
  const AssetManager& assets = GameData::getInstance().assets;
  // Checks first, so that a missing clip gives an empty Texture.
  return assets.hasTexture(name) ? assets.getTexture(name) : Texture{};
}

TextureAtlas atlas(std::string_view sheet) {
  return GameData::getInstance().assets.getTextureAtlas(fmt::format("tobrino_spritesheet_{}", sheet));
}

}  // namespace game
