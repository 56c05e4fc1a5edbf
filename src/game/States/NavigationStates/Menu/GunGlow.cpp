/*
 * Stacks a coloured glow, two layers of sparks, a white glow and a small white core of sparks. The
 * three spark systems sweep in step, since they share their angles and the duration of the sweep.
 */
#include "game/States/NavigationStates/Menu/GunGlow.h"

#include "engine/display/ParticleSystem.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {

GunGlow::GunGlow(double firstAngle, double secondAngle) {
  const auto addSparks = [&](std::string_view picture, double size, Seconds lifespan) -> ParticleConfig& {
    auto& sparks = add<ParticleSystem>(globalJuggler(), rng(), Main::coverConfig(), texture(picture));
    sparks.config.startSize.value = size;
    sparks.config.lifespan.value = lifespan.count();
    double& angle = sparks.config.emitAngle.value;
    // Sets the angle before the tween is made, so that the sweep starts from it. The tween writes
    // straight into the configuration of these sparks.
    angle = firstAngle;
    globalJuggler().tween(sparks, 1.6s).to(angle, secondAngle).repeat(Tween::FOR_EVER).reverse();
    sparks.start();
    return sparks.config;
  };

  touchable = false;
  MenuKit::addImage(*this, "gun_glow", {1, 0});
  addSparks("particle_quad", 5, 1.1s);
  addSparks("particle_cover", 18, 0.65s);
  MenuKit::addImage(*this, "gun_glow_white");
  ParticleConfig& core = addSparks("particle_cover", 7, 0.25s);
  core.startColor = core.endColor = WHITE;
}

}  // namespace game
