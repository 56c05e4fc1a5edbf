// How a particle system emits, moves and fades its particles.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/display/DisplayObject.h"

namespace engine {

// Each particle draws its own number between value - variance and value + variance.
struct Spread {
  double value = 0;
  double variance = 0;
};

enum class EmitterType {
  gravity,  // Particles are thrown along the emit angle and fall.
  radial,   // Particles go from `maxRadius` at birth to `minRadius` at death, turning around the emitter.
};

// The JSON form has the same names. A Spread is a number or [value, variance], a Vec2 is [x, y] and a
// colour is "RRGGBB". Lengths are stage units, times seconds and angles radians.
struct ParticleConfig {
  // Throws AssetError, naming `file`.
  [[nodiscard]] static ParticleConfig parse(std::string_view json, const std::string& file = "particles");

  EmitterType emitterType = EmitterType::gravity;
  BlendMode blendMode = BlendMode::normal;
  int maxParticles = 32;  // Emitted evenly, this many in a lifespan.
  Spread lifespan{1};
  Vec2 emitterVariance;
  Spread emitAngle;

  Spread startSize{16};  // The width at which the picture is drawn.
  Spread endSize{16};
  Spread startRotation;
  Spread endRotation;
  Color startColor = WHITE;
  Color endColor = WHITE;
  double startAlpha = 1;  // Above 1, a particle stays solid for a while before it fades.
  double endAlpha = 0;

  Spread speed;
  Vec2 gravity;

  Spread maxRadius;
  Spread minRadius;
  Spread rotatePerSecond;
};

}  // namespace engine
