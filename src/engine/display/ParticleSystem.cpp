/*
 * Simulates and draws a fountain of particles. After start(), advanceTime ages the living, emits
 * those due and erases the expired. A particle keeps only what it drew at birth; drawnOf works out
 * the rest from its age and the config of the moment, and look, drawnArea and draw share it, so
 * they agree. A change to gravity, colours or alphas therefore reaches particles in the air, while
 * one to speeds, sizes or lifespans reaches only those emitted later.
 */
#include "engine/display/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/display/Renderer.h"

namespace engine {
namespace {

// Keeps the emission interval above 0 when the lifespan in config is brought to 0, or the loop in
// advanceTime would not end.
constexpr double MIN_LIFESPAN = 0.01;

Color mix(Color from, Color to, double ratio) {
  // The cast cuts the fraction off: halfway from 0 to 255 is 127.
  const auto channel = [&](int (*of)(Color)) { return static_cast<int>(std::lerp(of(from), of(to), ratio)); };
  return rgb(channel(redOf), channel(greenOf), channel(blueOf));
}

}  // namespace

ParticleSystem::ParticleSystem(Juggler& juggler, Random& random, const ParticleConfig& config,
                               Texture texture)
    : config(config), texture(std::move(texture)), juggler_(juggler), random_(random) {}

void ParticleSystem::start(Seconds duration) {
  emissionLeft_ = duration;
  untilNext_ = 0;
  juggler_.add(life(), *this);
}

// The system stays in the juggler, so that the particles left go on ageing.
void ParticleSystem::stop(bool clearParticles) {
  emissionLeft_ = 0s;
  if (clearParticles) particles_.clear();
}

void ParticleSystem::advanceTime(Seconds time) {
  // Before the emission: new particles get their age within this step from emit.
  for (Particle& particle : particles_) particle.age += time.count();

  if (isEmitting() && config.maxParticles > 0) {
    const double interval = std::max(config.lifespan.value, MIN_LIFESPAN) / config.maxParticles;
    const Seconds emitting = std::min(time, emissionLeft_);
    // Births are timed within the step. With an interval of 0.1, a step of 0.25 from untilNext_ 0
    // emits at 0, 0.1 and 0.2, with ages 0.25, 0.15 and 0.05, and leaves 0.05 until the next. The
    // margin keeps rounding from adding a birth at the very end.
    for (; untilNext_ < (emitting - TIME_MARGIN).count(); untilNext_ += interval)
      emit(time.count() - untilNext_);
    untilNext_ -= emitting.count();
    emissionLeft_ -= emitting;
  }
  // After the emission, so that one born with a lifespan of 0 or less goes at once. Those left
  // have an age below their lifespan, which drawnOf divides by.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
}

void ParticleSystem::emit(double age) {
  // Even a variance of 0 uses up a random number, and the braces below are evaluated in order, so
  // moving a field changes what the others draw.
  const auto pick = [this](Spread spread) { return spread.value + spread.variance * random_.between(-1, 1); };
  particles_.push_back({.age = age,
                        .lifespan = pick(config.lifespan),
                        .origin = {pick({0, config.emitterVariance.x}), pick({0, config.emitterVariance.y})},
                        .angle = pick(config.emitAngle),
                        .speed = pick(config.speed),
                        .spin = pick(config.rotatePerSecond),
                        .startRadius = pick(config.maxRadius),
                        .endRadius = pick(config.minRadius),
                        .startSize = std::max(pick(config.startSize), 0.0),
                        .endSize = std::max(pick(config.endSize), 0.0),
                        .startRotation = pick(config.startRotation),
                        .endRotation = pick(config.endRotation)});
}

Vec2 ParticleSystem::positionOf(const Particle& particle) const {
  const double age = particle.age;
  if (config.emitterType == EmitterType::radial) {
    const double radius = std::lerp(particle.startRadius, particle.endRadius, age / particle.lifespan);
    return particle.origin + Vec2::polar(radius, particle.angle + particle.spin * age);
  }
  // Worked out from the age alone, so the path does not depend on the length of the steps.
  return particle.origin + Vec2::polar(particle.speed * age, particle.angle) +
         config.gravity * (age * age / 2);
}

ParticleSystem::Drawn ParticleSystem::drawnOf(const Particle& particle) const {
  const double ratio = particle.age / particle.lifespan;
  return {.at = positionOf(particle),
          .size = std::lerp(particle.startSize, particle.endSize, ratio),
          .rotation = std::lerp(particle.startRotation, particle.endRotation, ratio),
          .alpha = std::clamp(std::lerp(config.startAlpha, config.endAlpha, ratio), 0.0, 1.0),
          .color = mix(config.startColor, config.endColor, ratio)};
}

std::size_t ParticleSystem::look() const {
  std::size_t seen =
      mixed(DisplayObject::look(), texture ? &texture.frame() : nullptr, config.blendMode, particles_.size());
  for (const Particle& particle : particles_) {
    const Drawn drawn = drawnOf(particle);
    seen = mixed(seen, drawn.at.x, drawn.at.y, drawn.size, drawn.rotation, drawn.alpha, drawn.color);
  }
  return seen;
}

Rect ParticleSystem::drawnArea() const {
  // Also guards the division by the width below and the optional read at the end.
  if (particles_.empty() || texture.width() == 0) return {};
  // A picture turned any way stays within the circle round its corners.
  const double tallness = texture.height() / texture.width();
  std::optional<Rect> area;
  for (const Particle& particle : particles_) {
    const Drawn drawn = drawnOf(particle);
    // Half the diagonal: a size of 40 with a tallness of 0.75 is 40 by 30, and the radius 25.
    const double radius = std::hypot(drawn.size, drawn.size * tallness) / 2;
    const Rect box{drawn.at.x - radius, drawn.at.y - radius, 2 * radius, 2 * radius};
    area = area ? unionOf(*area, box) : box;
  }
  return *area;
}

void ParticleSystem::draw(Renderer& renderer, const RenderState& state) {
  if (texture.width() == 0) return;
  const Transform centred{.origin = {-texture.width() / 2, -texture.height() / 2}};
  RenderState inner = state;
  inner.blendMode = config.blendMode;
  for (const Particle& particle : particles_) {
    const Drawn drawn = drawnOf(particle);
    const Vec2 axis = Vec2::polar(drawn.size / texture.width(), drawn.rotation);
    // Applied from right to left: the picture's middle goes to the origin, is scaled and turned,
    // then moved to the particle's place. A size of 16 for a texture 64 wide gives an axis of
    // length 0.25.
    inner.toWindow = state.toWindow * Transform{axis, {-axis.y, axis.x}, drawn.at} * centred;
    inner.alpha = state.alpha * drawn.alpha;
    renderer.drawTexture(inner, texture, drawn.color);
  }
}

}  // namespace engine
