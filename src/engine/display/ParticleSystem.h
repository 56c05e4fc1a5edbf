// A fountain of copies of one picture.
#pragma once

#include <vector>

#include "engine/assets/Texture.h"
#include "engine/core/Juggler.h"
#include "engine/core/Random.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/ParticleConfig.h"

namespace engine {

// It emits at its origin, has no size and takes no touches.
class ParticleSystem : public DisplayObject, public Animatable {
 public:
  ParticleSystem(Juggler& juggler, Random& random, const ParticleConfig& config, Texture texture);

  // May be changed or tweened at any time: config.endSize.value, config.emitAngle.value...
  ParticleConfig config;
  Texture texture;

  void start(Seconds duration = Seconds::max());
  // Particles in the air live on, unless they are cleared.
  void stop(bool clearParticles = false);

  [[nodiscard]] bool isEmitting() const { return emissionLeft_ > 0s; }
  [[nodiscard]] int numParticles() const { return static_cast<int>(particles_.size()); }

  void advanceTime(Seconds time) override;

  // Its particles as they are drawn now, which a kept picture sees change: see Sprite::holdStill.
  [[nodiscard]] std::size_t look() const override;
  // Where its particles lie, in its own units, at any turn.
  [[nodiscard]] Rect drawnArea() const;

 protected:
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override { return toSpace.apply(Rect{}); }
  void draw(Renderer& renderer, const RenderState& state) override;

 private:
  // What was drawn at birth. Everything else follows from the age.
  struct Particle {
    double age, lifespan;
    Vec2 origin;
    double angle, speed, spin;
    double startRadius, endRadius;
    double startSize, endSize;
    double startRotation, endRotation;
  };

  // What a particle draws at its age.
  struct Drawn {
    Vec2 at;
    double size;  // Across its picture.
    double rotation;
    double alpha;
    Color color;
  };

  void emit(double age);
  [[nodiscard]] Vec2 positionOf(const Particle& particle) const;
  [[nodiscard]] Drawn drawnOf(const Particle& particle) const;

  Juggler& juggler_;
  Random& random_;
  std::vector<Particle> particles_;
  Seconds emissionLeft_{};
  double untilNext_ = 0;  // Seconds.
};

}  // namespace engine
