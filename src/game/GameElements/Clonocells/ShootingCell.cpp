/*
 * Times the attacks of the cells that shoot. step() counts the frames in which the cell is able
 * and starts the wind-up; animationOver() then fires, recovers and either repeats the attack or
 * returns to idle. Landing restarts the count and drops a second shot that is due.
 */
#include "game/GameElements/Clonocells/ShootingCell.h"

#include <utility>

#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr int DOUBLE_SHOT_DELAY = 12;
constexpr double RECOIL = 0.22;  // Of its maximum speed.

}  // namespace

void ShootingCell::initialize(const Params& params) {
  SpecialCell::initialize(params);
  attackIn(rhythm_.interval);
  secondShotDue_ = false;
}

void ShootingCell::step() {
  SpecialCell::step();
  // A count that runs out too low is kept, so the cell fires as soon as it is back in range.
  if (isAble() && ++contToExplode_ >= timeToExplode_ && isBetween(0, rhythm_.lowestY)) {
    attackIn(rhythm_.interval);
    animate(Pose::attack_start);
  }
}

void ShootingCell::endBouncing(bool /*floor*/) {
  attackIn(rhythm_.afterLanding);
  secondShotDue_ = false;
}

void ShootingCell::armDoubleShot() {
  attackIn(DOUBLE_SHOT_DELAY);
  secondShotDue_ = true;
}

// A hit does not break the wind-up.
void ShootingCell::animate(Pose pose) {
  // The shot leaves only when attack_start ends, so a hit pose here would lose it.
  if (pose != Pose::hit || look.pose() != Pose::attack_start) SpecialCell::animate(pose);
}

void ShootingCell::animationOver(Pose pose) {
  SpecialCell::animationOver(pose);
  if (pose == Pose::attack_start) {
    velocity.y = -RECOIL * maxVelocityY();
    explode();
    animate(Pose::attack_end);
  } else if (pose == Pose::attack_end) {
    if (std::exchange(secondShotDue_, false)) {
      // One short of the limit, so the next able step in range starts the second shot. The flag is
      // already cleared, which stops a third.
      contToExplode_ = timeToExplode_ - 1;
    } else {
      endAttack();
      animate(Pose::idle);
    }
  }
}

void ShootingCell::attackIn(int time) {
  contToExplode_ = 0;
  timeToExplode_ = frames(time);
}

}  // namespace game
