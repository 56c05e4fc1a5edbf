/*
 * Steers two kinds of shot by asking the level for the nearest cell on each update. Both change
 * course through head(), which keeps the picture, direction_ and velocity in agreement. The homing
 * shot searches almost from the start, whereas the chainer flies straight up until its first
 * contact. The contact handlers keep the list of overlapped cells that leap() reads.
 */
#include "game/GameElements/Projectiles/Seekers.h"

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"
#include "game/General/Utils.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double TURN_RATE = 0.4;  // Of the angle that is left, in each frame.
constexpr double HOMING_RANGE = 150;
constexpr double HOMING_SPEED = 220;
constexpr double CHAIN_RANGE = 180;
constexpr double CHAIN_SPEED = 400;

}  // namespace

void SeekingProjectile::head(double direction, double speed) {
  anim.rotation = direction_ = direction;
  velocity = Vec2::polar(speed, direction);
}

void SeekingProjectile::steerTo(double direction, double speed) {
  // Each call closes 0.4 of the gap: with 1 radian to go it turns 0.4, then 0.24, which leaves
  // 0.36. The turn is quick at first and never overshoots.
  head(direction_ + TURN_RATE * Utils::menorDistAngulos(direction_, direction), speed);
}

Projectile_Homing::Projectile_Homing(GameState& level)
    : SeekingProjectile(level, Weapon::homing, {7, 7}, "projectile_jumper_bullet") {
  anim.addAtlas(atlas("game3"));
  anim.show("projectile_chaser", true);
}

// Resets the direction of an earlier flight. The speed of 0 lasts only until the first fly().
void Projectile_Homing::launch(const Params& /*params*/) { head(UP, 0); }

void Projectile_Homing::fly() {
  const auto target = gameState.getAngleToNearestCell(position(), HOMING_RANGE, NO_CELL);
  if (target && age_ > frames(1)) {
    steerTo(target->direction, HOMING_SPEED);
  } else {
    // With no target in range, or in its first moments, it holds its course.
    head(direction_, CRUISING_SPEED);
  }
  if (leftTheArena()) kill = true;
}

void Projectile_Homing::handleBeginContact(const Contact& contact) {
  if (contact.otherAs<WorldEnemy>()) kill = true;
}

Projectile_Chainer::Projectile_Chainer(GameState& level)
    : SeekingProjectile(level, Weapon::chainer, {10, 10}, "projectile_jumper_bullet", Constants::DRAGON_Z) {}

void Projectile_Chainer::launch(const Params& /*params*/) {
  anim.show("projectile_jumper_bullet");
  head(UP, CRUISING_SPEED);
  collideCont_ = 0;
  lastCell_ = NO_CELL;
  // A number left from an earlier flight would make leap() take that cell for one it is still
  // inside.
  arrayCells_.clear();
}

void Projectile_Chainer::fly() {
  if (collideCont_ > 0) leap();
  if (leftTheArena()) kill = true;
}

void Projectile_Chainer::leap() {
  const auto target = gameState.getAngleToNearestCell(position(), CHAIN_RANGE, lastCell_);
  if (!target) {
    kill = true;
  } else if (Utils::isInArray(arrayCells_, target->actualCell)) {
    // The nearest cell is one that it still overlaps. If that is the only one, the chain ends;
    // with two or more it flies on at its present velocity and looks again on the next update.
    kill = arrayCells_.size() == 1;
  } else {
    steerTo(target->direction, CHAIN_SPEED);
  }
}

void Projectile_Chainer::handleBeginContact(const Contact& contact) {
  const auto* cell = contact.otherAs<Clonocelula>();
  // Once the shot is to end, further contacts in the same step are not counted.
  if (!cell || kill) return;
  lastCell_ = cell->cellN();
  arrayCells_.push_back(lastCell_);
  // Counts contacts, not different cells: the fifth ends the shot, even if a cell was struck
  // twice.
  kill = ++collideCont_ >= CANT_KILLS;
}

void Projectile_Chainer::handleEndContact(const Contact& contact) {
  if (const auto* cell = contact.otherAs<Clonocelula>()) std::erase(arrayCells_, cell->cellN());
}

}  // namespace game
