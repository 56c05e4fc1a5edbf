// The files that are compiled into the game, in the forms in which it needs them.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/TextureAtlas.h"
#include "game/Prelude.h"

namespace game {

// Both throw AssetError when there is no such file.
std::string_view embeddedText(const std::string& file);
TextureAtlas embeddedAtlas(const std::string& name);

}  // namespace game
