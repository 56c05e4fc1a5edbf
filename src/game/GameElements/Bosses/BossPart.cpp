/*
 * Holds what shootable boss parts have in common: contact with shots, the loss of lives, and the
 * movement of the picture apart from the body. A contact goes through `meet`, which stops the shot
 * and hands its charge to the derived `lastimar`; that in turn is expected to ask `loseLives`
 * whether the hit counts.
 */
#include "game/GameElements/Bosses/BossPart.h"

#include <algorithm>

#include "game/GameElements/Categories.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/BossGameState.h"

namespace game {

BodyDef BossPart::hanging(double width, double height) {
  return {
      .type = BodyType::Kinematic,
      .width = width,
      .height = height,
      .filter = {.collisionGroup = Category::BadGuys,
                 .collisionMask = Category::Level | Category::LevelCels,
                 .sensorGroup = Category::BadGuys | Category::Boss,
                 .sensorMask = Category::GoodGuys | Category::Projectile | Category::Axe | Category::Vaus}};
}

BossPart::BossPart(BossGameState& level, std::string objectName, const BodyDef& def, int startingLives)
    : WorldEnemy(level, std::move(objectName), Constants::BOSS_Z, def), lives(startingLives), level_(level) {}

void BossPart::handleBeginContact(const Contact& contact) {
  auto* shot = contact.otherAs<Projectile>();
  // The lower edge has to be below the top of the play area, so a part still hidden above it takes
  // no hits.
  if (shot && y + height() / 2 > Constants::GAME_TOP) meet(*shot);
}

void BossPart::meet(Projectile& shot) {
  if (!exposed()) return;
  stopShot(shot, false);
  lastimar(shot.chargeLevel);
}

void BossPart::stopShot(Projectile& shot, bool miss) {
  if (!shot.passesThrough()) shot.kill = true;
  if (shot.id != Weapon::fire) level_.createFxImpact({shot.x, y + height() / 2}, miss);
}

bool BossPart::loseLives(int livesDown) {
  // Nothing here sets the counter back to -1. The derived class has to, or no later hit will
  // count.
  if (contHurted_ != -1) return false;
  // An uncharged shot costs one life. With 2 lives left and a `livesDown` of 3, the result is held
  // at 0.
  lives = std::max(lives - 1 - livesDown, 0);
  contHurted_ = 0;
  return true;
}

void BossPart::breathe(DisplayObject& picture, std::span<const Breath> steps, std::size_t step) {
  const Breath& breath = steps[step];
  level_.gameJuggler.tween(picture, breath.duration, breath.curve)
      .to(picture.scaleX, breath.scale.x)
      .to(picture.scaleY, breath.scale.y)
      .onComplete([this, &picture, steps, step] { breathe(picture, steps, (step + 1) % steps.size()); });
}

void BossPart::placeView(Vec2 rest, bool drifting) {
  const auto eitherWay = [] { return rng().chance(0.5) ? 1.0 : -1.0; };
  if (trembling) rest += {eitherWay(), eitherWay()};
  if (drifting) rest += drift_.advance();
  view.setPosition(rest);
}

}  // namespace game
