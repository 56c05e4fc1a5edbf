// Short names for what nearly every actor and screen reaches for in the running application.
#pragma once

#include <string_view>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "game/Prelude.h"

namespace engine {
class Input;
class SoundManager;
}  // namespace engine

namespace game {

// The game was tuned at 30 frames a second. This is such a count in frames as they run: N x Main::factor.
constexpr int frames(int at30) { return at30 * STEPS_PER_SECOND / 30; }
// And this is a change in one such frame, as a change in a frame as they run: N / Main::factor.
constexpr double perFrame(double at30) { return at30 / frames(1); }

Random& rng();
Juggler& globalJuggler();
Input& actions();
SoundManager& sounds();
void playSound(std::string_view id);

// A picture of any loaded atlas.
Texture texture(std::string_view name);
// A clip to be played as a film, or nothing if no loaded atlas has it.
Texture film(std::string_view name);
// A loaded atlas by the end of its name: "game2", "tobrino", "Tetris".
TextureAtlas atlas(std::string_view sheet);

}  // namespace game
