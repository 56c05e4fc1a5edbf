/*
 * Lets a barrel fall at a growing pace until the floor, a shot or a hero bursts it. All three ways
 * lead to burst(), which sets exploded_; that stops the fall, ignores further contacts, and lets
 * the end of the explosion clip remove the barrel.
 */
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongWoodBarrel.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game {
namespace {

constexpr double WIDTH = 40;
constexpr double HEIGHT = 30;
constexpr double WOOD_CHANCE = 0.666;
constexpr double POWER_UP_CHANCE = 0.3;
constexpr double KEG_SPIN = PI / 35;  // In every step.
constexpr double ACCEL_GROWTH = 0.02;

}  // namespace

// The old speed gives the drop, and the growth must pass through accel and velY first. From rest,
// the first two steps therefore drop nothing.
double DonkeyKongWoodBarrel::Descent::advance() {
  const double drop = perFrame(velY);
  velY += perFrame(accel);
  accel += perFrame(ACCEL_GROWTH);
  return drop;
}

DonkeyKongWoodBarrel::DonkeyKongWoodBarrel(DonkeyKongGameState& level)
    : WorldEnemy(level, "wood_barrel", Constants::WORLD_PROJECTILE_Z, shootable(WIDTH, HEIGHT)),
      site_(level),
      anim_("DonkeyKong", "wood_barrel_idle") {
  anim_.onAnimationComplete.add(view, [this](std::string_view /*clip*/) {
    // The idle clip reports to this callback too, so without the check it could remove a barrel
    // still falling.
    if (exploded_) kill = true;
  });
  view.addChild(anim_);
}

void DonkeyKongWoodBarrel::initialize(const Params& params) {
  startAt(params.at);
  kind_ = params.kind;
  if (kind_ == BarrelKind::random)
    kind_ = rng().chance(WOOD_CHANCE) ? BarrelKind::wood_barrel : BarrelKind::tnt;
  puToCreate_ = params.puToCreate;
  descent_ = {};
  velRotation_ = view.rotation = 0;
  if (kind_ == BarrelKind::tnt) {
    view.rotation = rng().between(0, 2 * PI);
    velRotation_ = rng().chance(0.5) ? KEG_SPIN : -KEG_SPIN;
  }
  exploded_ = breakingOnHero_ = false;
  // The clip is named after the kind's word, so random must have been resolved by now.
  anim_.show(fmt::format("{}_idle", kind_), true);
}

void DonkeyKongWoodBarrel::update(Seconds timeDelta) {
  breakingOnHero_ = false;
  if (!exploded_) fall();
  anim_.update(timeDelta);
}

void DonkeyKongWoodBarrel::fall() {
  y += descent_.advance();
  view.rotation += velRotation_;
  x = std::clamp(x, WIDTH / 2, Constants::STAGE_WIDTH - WIDTH / 2);
  if (y <= BURST_Y) return;
  burst();
  if (kind_ == BarrelKind::tnt) site_.createEmbers(x);
}

void DonkeyKongWoodBarrel::handleBeginContact(const Contact& contact) {
  // Above the top of the play area nothing can burst it, and a burst barrel takes no second hit.
  if (exploded_ || y < Constants::GAME_TOP) return;
  if (auto* shot = contact.otherAs<Projectile>()) return takeShot(*shot);
  if (otherOf(contact).name != "tobrino") return;
  // burst() takes hurts away from wood. This flag keeps hurtsOnTouch() true until the next
  // update().
  breakingOnHero_ = true;
  burst();
}

void DonkeyKongWoodBarrel::takeShot(Projectile& shot) {
  if (shot.hasCollided) return;
  // Shots of these two weapons are not used up by the barrel; fire also leaves no impact effect.
  if (shot.id != Weapon::continued && shot.id != Weapon::fire) shot.consume();
  if (shot.id != Weapon::fire) gameState.createFxImpact({shot.x, y});
  burst();
}

void DonkeyKongWoodBarrel::burst() {
  exploded_ = true;
  view.rotation = 0;
  anim_.show(fmt::format("{}_explode", kind_));
  if (kind_ == BarrelKind::tnt) return playSound("donkeykong_tnt_broke");
  hurts = false;
  gameState.createItem(position(), POWER_UP_CHANCE, puToCreate_);
  playSound("donkeykong_woodbarrel_broke");
}

}  // namespace game
