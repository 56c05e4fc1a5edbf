/*
 * Runs the life that all shots share. initialize() places a shot, clears what the last flight left
 * and hands over to the kind's launch(); update() then wraps it round, ages it, calls fly() and
 * advances the clip. A kind ends its shot by setting `kill`.
 */
#include "game/GameElements/Projectiles/Projectile.h"

#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

using Constants::STAGE_HEIGHT;
using Constants::STAGE_WIDTH;

constexpr double TOROIDEAL_MARGIN = 15;

}  // namespace

Projectile::Projectile(GameState& level, Weapon kind, Vec2 size, std::string_view firstClip, int layer)
    : PhysicsObject(level, "projectile", layer,
                    {.type = BodyType::Kinematic,
                     .width = size.x,
                     .height = size.y,
                     .filter = {.sensorGroup = Category::Projectile,
                                .sensorMask = Category::BadGuys | Category::LevelCels},
                     .sensor = true}),
      id(kind),
      gameState(level),
      anim(firstClip) {
  view.addChild(anim);
}

void Projectile::initialize(const Params& params) {
  // The position is the middle of the body, so a shot 240 tall fired from y = 300 is centred at
  // 180.
  setPosition({params.at.x, params.at.y - height() / 2});
  hasCollided = false;
  age_ = contKilled_ = 0;
  view.alpha = 1;
  // Comes last, so that a kind can override the values reset above.
  launch(params);
}

void Projectile::update(Seconds timeDelta) {
  if (gameState.arena.toroidealX) {
    // With the margin of 15 a lap is the stage plus 30: a shot 16 beyond the right side reappears
    // at -14, which is inside the other limit and is not sent back.
    constexpr double LAP = STAGE_WIDTH + 2 * TOROIDEAL_MARGIN;
    if (x > STAGE_WIDTH + TOROIDEAL_MARGIN) x -= LAP;
    if (x < -TOROIDEAL_MARGIN) x += LAP;
  }
  ++age_;
  fly();
  anim.update(timeDelta);
}

std::string Projectile::colored(std::string_view clip, int player) {
  return fmt::format("{}_{}", clip, player);
}

void Projectile::fadeOut(double alphaAt30) {
  // Repeated subtraction may stop a hair above zero, hence the tiny threshold. At 0.1, a full
  // alpha lasts about 10 frames at 30 a second.
  view.alpha -= perFrame(alphaAt30);
  if (view.alpha < 1e-9) kill = true;
}

bool Projectile::leftTheArena() const {
  return leftByTheTop() || y > STAGE_HEIGHT + height() / 2 || x < -width() / 2 ||
         x > STAGE_WIDTH + width() / 2;
}

}  // namespace game
