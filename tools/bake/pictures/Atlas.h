// Sprites packed into one texture, with the descriptor that says where each frame lies.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Sprite.h"

namespace bake {

struct Atlas {
  Image texture;
  std::string descriptor;
};

/// Equal cels are stored once. Throws if two sprites have one name, or, blaming `folder`, if they do not fit.
Atlas packAtlas(const std::vector<Sprite>& sprites, const std::string& imageName, const fs::path& folder);

}  // namespace bake
