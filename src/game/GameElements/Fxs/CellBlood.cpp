/*
 * Sets up a short burst of particles for each splash and removes it after a count of frames.
 */
#include "game/GameElements/Fxs/CellBlood.h"

#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {

CellBlood::CellBlood(GameState& /*level*/)
    : particles_(globalJuggler(), rng(), Main::bloodConfig(), texture("sangre_pixel")) {
  group = Constants::BLOOD_Z;
  view.addChild(particles_);
}

void CellBlood::initialize(const Params& params) {
  ParticleConfig& config = particles_.config;
  // Distance widens both the source and the speed: at 1 they are 6 and 55, at 2 they are 12 and
  // 70.
  config.emitterVariance.x = 6 * params.particleDist;
  config.speed.value = 40 + 15 * params.particleDist;
  config.startSize = config.endSize = {params.particleSize, params.particleSize == 4 ? 1.0 : 3.0};
  config.startColor = config.endColor = params.color;
  config.startAlpha = 0xB4 / 255.0;
  particles_.start(0.1s);
  framesLeft_ = frames(params.timeDuration);
  setPosition(params.at);
}

// With 3 frames left the fourth update removes it, and with 0 the first does.
void CellBlood::update(Seconds /*timeDelta*/) { kill = --framesLeft_ < 0; }

}  // namespace game
