// Makes a sound effect from its recipe.
#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"

namespace bake {

/// Mono, at the recipe's loudness; a loop is seamless, and anything else ends where it dies away.
Audio renderEffect(const Recipe& recipe);

}  // namespace bake
