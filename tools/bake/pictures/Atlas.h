// Sprites as a pack of frames, with the descriptor that says where each frame lies in it.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Sprite.h"

namespace bake {

struct Atlas {
  std::string pack;  ///< Each distinct frame as a PNG of its own, one after the other.
  std::string descriptor;
};

/// Equal cels are stored once. Throws if two sprites have one name.
Atlas packAtlas(const std::vector<Sprite>& sprites, const std::string& packName);

}  // namespace bake
