// How a cell takes a hit, and what its death pays.
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

// In frames at 30 a second.
constexpr int HURT_TIME = 12;
constexpr int HELMET_HURT_TIME = 2;
constexpr int IMMUNITY_TIME = 5;
// In frames. It keeps one flame from hitting the same cell over and over.
constexpr int FIRE_IMMUNITY_EXTRA = 10;

// The updates that it takes to count past `time`.
constexpr int framesPast(int time) { return frames(time) + 1; }

}  // namespace

void Clonocelula::resetLives(bool justOutOfSnow) {
  // A captain gets 2 on top of its kind's own lives, a soldier 1 and the other ranks none.
  lives_ = helmetsOf(rank_) + (Main::hard ? traits.hardLives : traits.easyLives);
  hurtFrames_ = 0;
  immuneFrames_ = justOutOfSnow ? framesPast(IMMUNITY_TIME) : 0;
  bornInmunity_ = justOutOfSnow;
}

void Clonocelula::startWithLessLives(int lessLives) {
  // The floor of 0 still leaves a living cell: death is a matter of state_, and the next hit that
  // counts kills it.
  lives_ = std::max(0, lives_ - lessLives);
  gear_.showHelmets(lives_);
}

void Clonocelula::countRecovery() {
  if (hurtFrames_ > 0) --hurtFrames_;
  if (immuneFrames_ > 0 && --immuneFrames_ == 0) bornInmunity_ = false;
}

void Clonocelula::meetShot(Projectile& shot) {
  const bool fire = shot.id == Weapon::fire;
  // Asked before lastimar(), which can change the cell's state. The impact is drawn even if the
  // hit then does nothing.
  const bool miss = shrugsOffHits();
  if (!fire) gameState.createFxImpact({x, y + height() / (miss ? 3 : 2)}, miss);

  lastimar({.addScore = true, .addCombo = true, .fire = fire, .shot = &shot, .damage = shot.chargeLevel});
  if (shot.id == Weapon::homing) shot.kill = true;
  // The cell turns away from the shot: one on its left sends it right.
  if (shot.id == Weapon::continued) goingRight_ = shot.x < x;
}

// Returns whether the cell is dead after this hit. A hit stopped by immunity, recovery, armour or
// shrugsOffHits() returns false and costs no lives.
bool Clonocelula::lastimar(const CellHit& hit) {
  if (isDead() || impulsoInicial_ || immuneFrames_ > 0 || hurtFrames_ > 0) return false;
  if (shrugsOffHits()) knockUp(Constants::HURT_SPEED_Y_PACMAN);
  if (armorOn()) playSound("cel_metal_hit");
  if (shrugsOffHits() || armorOn()) return false;

  if (hit.addScore && !hit.invulnerability && !hit.bomb)
    gameState.currentLevelData.aCellWasHitByTobrino = true;
  const std::optional<int> damage = damageOf(hit);
  if (!damage) return false;

  lives_ -= *damage;
  // Damage comes off first and may take lives_ below zero; SplittingCell reads that excess as
  // spare damage. Under snow the first hit that gets here kills, whatever lives are left.
  if (lives_ <= 0 || nevada_) {
    die(hit);
  } else {
    survive(hit);
  }
  return isDead();
}

std::optional<int> Clonocelula::damageOf(const CellHit& hit) const { return hit.damage; }

void Clonocelula::survive(const CellHit& hit) {
  const bool helmeted = helmetsOf(rank_) > 0;
  // Surviving costs one life beyond the damage, so a hit of damage 0 still counts: from 1 life it
  // leaves 0, and the next such hit kills. It must come before colorize() and showHelmets(), which
  // read the new number.
  --lives_;
  hurtFrames_ = framesPast(helmeted ? HELMET_HURT_TIME : HURT_TIME);
  if (hit.fire) immuneFrames_ = FIRE_IMMUNITY_EXTRA + framesPast(IMMUNITY_TIME);

  colorize();
  if (state_ == CellState::normal) animate(Pose::hit);
  if (traits.knockedUpByHits) knockUp(Constants::HURT_SPEED_Y);
  playSound(helmeted ? "cel_helmet_destroyed" : "cel_hit");
  gear_.showHelmets(lives_);
}

void Clonocelula::knockUp(double speed) {
  // Only a falling cell is thrown up, so hits on a rising one add no speed.
  if (velocity.y > 0) velocity.y = -speed / (speedFactor() * speedFactor());
}

void Clonocelula::die(const CellHit& hit) {
  const bool combo = hit.addCombo && !nevada_;
  if (combo) gameState.addOneCombo();
  // Helmets raise the pay: a captain worth 160 gives 160 * 3 = 480. Snow withholds the combo but
  // not the score.
  if (hit.addScore) gameState.addToScore(traits.score * (1 + helmetsOf(rank_)), position(), combo);

  if (nevada_) {
    playSound("snowbros_cel_death");
    perish(Pose::divide);
  } else if (hit.fire) {
    // A burnt cell takes neither the divide nor the death pose, and skips crearDrop(): only a
    // special item can fall from it.
    playSound("cel_death_fire");
    perish(Pose::fire);
    dropSpecialItem();
  } else {
    playSound(traits.deadSound);
    perish(splits() ? Pose::divide : Pose::death);
    crearDrop();
  }
  if (!hit.byWorldEnemy) countKill(hit);
}

void Clonocelula::perish(Pose pose) {
  // Set before the gear is touched, so that distinctiveOver() ignores clips that end from here on
  // and no trap leaves a dead cell.
  state_ = CellState::dead;
  velocity = {};
  animate(pose);
  gear_.showDead();
}

void Clonocelula::dropSpecialItem() {
  if (isSpecialItem(powerUpToCreate)) gameState.createPowerUp(position(), powerUpToCreate);
}

void Clonocelula::countKill(const CellHit& hit) {
  GameData& data = GameData::getInstance();
  // A snowy kill goes to its own tally alone and leaves the totals by size untouched.
  if (nevada_) return data.increaseSnowBrosSnowyCellsKilled();

  data.increaseCellsKilledTotal();
  if (traits.kind == CellKind::mayor) data.increaseCellsKilledBig();
  if (traits.kind == CellKind::media) data.increaseCellsKilledMid();
  if (traits.kind == CellKind::menor) data.increaseCellsKilledSmall();
  gameState.cellKilled(hit.invulnerability);
  if (hit.shot) hit.shot->increaseKilled();
}

}  // namespace game
