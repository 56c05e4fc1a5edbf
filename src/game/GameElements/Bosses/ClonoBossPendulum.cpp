/*
 * Runs a boss that follows the nearest hero from above and strikes in two ways by turns, a dive or
 * a ray. After `settle`, the cycle is rest, chase, tremble and attack, and both attacks come back
 * through `rest`. The eye opens with the attack and shuts when the rest is over, so the chase and
 * the trembling are the times when shots do no harm. The dive ends by height, but the ray lasts
 * until `finishRay` is called.
 */
#include "game/GameElements/Bosses/ClonoBossPendulum.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundManager.h"
#include "game/GameElements/Bosses/Tentacles.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/BossGameState.h"

namespace game {
namespace {

constexpr double RESTING_Y = 120;
constexpr double SMASH_Y = 204;
constexpr double OVERHEAD = 4;  // This near in x, it is over the hero.
constexpr Vec2 RAY_OFFSET{0, 20};
constexpr Vec2 ESCORT_OFFSET{20, -10};

constexpr double SETTLING_ACCELERATION = 0.6;
constexpr double DIVE_SPEED = 180;
constexpr double DIVE_ACCELERATION = 25;
constexpr double RETREAT_SPEED = 25;

// In frames at 30 a second.
constexpr int RESTING_TIME = 45;
constexpr int HOVERING_TIME = 8;
constexpr int LONGEST_CHASE = 180;
constexpr int TREMBLING_TIME = 30;

constexpr std::string_view NAME = "pendulum";
constexpr Tentacles::Layout TENTACLES{.leftX = 25, .rightX = 87, .top = 92, .frameOffset = 9};

}  // namespace

ClonoBossPendulum::ClonoBossPendulum(BossGameState& level, Vec2 at)
    : ClonoBoss(level, {.name = std::string(NAME),
                        .number = 2,
                        .lives = Constants::BOSS_LIVES_2,
                        .body = hanging(70, 70)}),
      tentacles_(innerSprite_.add<Tentacles>(name, TENTACLES)) {
  setPosition(at);
  start();
}

std::vector<FirstShown> ClonoBossPendulum::firstShownFrames() {
  return {shutEyeOf(NAME), Tentacles::firstShown(NAME, TENTACLES)};
}

void ClonoBossPendulum::update(Seconds timeDelta) {
  ClonoBoss::update(timeDelta);
  tentacles_.update(timeDelta);
}

void ClonoBossPendulum::act() {
  switch (actionState) {
    case Phase::starting: return settle();
    case Phase::quiet:
      velocity = {};
      if (!waited(RESTING_TIME)) break;
      actionState = Phase::moving;
      return closeEye();
    case Phase::moving: return follow();
    case Phase::trembling:
      trembling = true;
      if (waited(TREMBLING_TIME)) attack();
      break;
    case Phase::attacking: return dive();
    case Phase::retreating: return retreat();
    case Phase::raying: return dragRay();
    case Phase::dead: break;
  }
}

void ClonoBossPendulum::settle() {
  if (y < RESTING_Y) {
    // It falls faster and faster until it reaches the resting height. The life bar appears only
    // then, so it is not shown during the entrance.
    velocity.y += perFrame(SETTLING_ACCELERATION);
    return;
  }
  velocity.y = 0;
  actionState = Phase::quiet;
  level_.showLifeBar();
}

// Two counts can end the chase: a short one of frames spent over the hero without a break, which
// `chase` zeroes whenever it has to move, and a long one that runs throughout. The second keeps a
// hero who never stands still from putting off the attack for ever.
void ClonoBossPendulum::follow() {
  if (!chase({.kick = 26, .step = 3, .limit = 70})) {
    velocity.x = 0;
    if (++contToAlternative_ > frames(HOVERING_TIME)) startTrembling();
  }
  if (waited(LONGEST_CHASE)) startTrembling();
}

bool ClonoBossPendulum::chase(const Pace& pace) {
  const double distance = nearestHeroX() - x;
  // Leaves the velocity as it is. `follow` then stops the boss, while `dragRay` ignores the result
  // and lets it glide on.
  if (std::abs(distance) <= OVERHEAD) return false;
  const bool right = distance > 0;
  // A turn drops the old speed at once. Moving at -40 when the hero passes to the right, it gets
  // the kick of 26 and then the step of 3, so 29 on this frame, 32 on the next, and so on up to
  // 70.
  if (std::exchange(goingRight_, right) != right) velocity.x = std::copysign(pace.kick, distance);
  velocity.x = std::clamp(velocity.x + std::copysign(pace.step, distance), -pace.limit, pace.limit);
  contToAlternative_ = 0;
  return true;
}

void ClonoBossPendulum::startTrembling() {
  actionState = Phase::trembling;
  contToAction_ = contToAlternative_ = 0;
  velocity = {};
  playSound("tetris_boss_trembling");
}

void ClonoBossPendulum::attack() {
  trembling = false;
  // The test uses the old value while the flag is turned over, so the attacks alternate.
  if (std::exchange(rayIsNext_, !rayIsNext_)) {
    actionState = Phase::raying;
    attackEye();
    cry("laser");
    level_.startRayQuiet(position() + RAY_OFFSET);
  } else {
    actionState = Phase::attacking;
    showOpenEye("smash");
    tentacles_.jerk();
    velocity.y = DIVE_SPEED;
  }
}

void ClonoBossPendulum::dive() {
  velocity.y += DIVE_ACCELERATION;
  if (y <= SMASH_Y) return;
  actionState = Phase::retreating;
  // Contact is harmless during the slow climb; `retreat` turns this on again at the top.
  hurts = false;
  playSound("tetris_boss_smash");
  playSound("tetris_boss_back");
  showEye("confuse", true);
  tentacles_.sway();
  level_.createClonoEsbirroRandom2(Direction::right, {x + ESCORT_OFFSET.x, y + ESCORT_OFFSET.y});
  level_.createClonoEsbirroRandom2(Direction::left, {x - ESCORT_OFFSET.x, y + ESCORT_OFFSET.y});
  level_.shakeCam(0.5s, 4);
}

void ClonoBossPendulum::retreat() {
  trembling = true;
  velocity.y = -RETREAT_SPEED;
  if (y >= RESTING_Y) return;
  // Removes the overshoot of the last frame, so each cycle starts from the same height.
  y = RESTING_Y;
  velocity = {};
  hurts = true;
  rest();
}

void ClonoBossPendulum::dragRay() {
  trembling = true;
  chase({.kick = 9, .step = 2, .limit = 45});
  level_.updateRayQuiet(x);
  level_.updateRayCollisionBox(x);
}

void ClonoBossPendulum::finishRay() { rest(); }

void ClonoBossPendulum::rest() {
  actionState = Phase::quiet;
  trembling = false;
  openEye();
}

// Its shell stops shots even while they cannot hurt it.
void ClonoBossPendulum::meet(Projectile& shot) {
  // Comes before the hit is dealt, and marks it as a miss when the eye is shut.
  stopShot(shot, !eyeOpened);
  if (exposed()) return lastimar(shot.chargeLevel);
  if (shot.id != Weapon::fire) playSound("tetris_boss_impact");
}

void ClonoBossPendulum::flinch() { tentacles_.jerk(); }

void ClonoBossPendulum::recover() {
  // In the dive the tentacles stay jerked, as `dive` itself sets them swaying at the smash.
  if (actionState != Phase::attacking) tentacles_.sway();
  if (actionState == Phase::retreating) {
    showEye("confuse", true);
  } else if (actionState == Phase::raying) {
    attackEye();
  } else if (eyeOpened) {
    openEye();
  }
}

void ClonoBossPendulum::die() {
  actionState = Phase::dead;
  tentacles_.sway();
  // Either sound may still be playing, as the eye is open during the ray; the first is the name
  // that `cry("laser")` builds for boss number 2.
  sounds().stopSound("boss2_laser");
  sounds().stopSound("tetris_boss_trembling");
}

}  // namespace game
