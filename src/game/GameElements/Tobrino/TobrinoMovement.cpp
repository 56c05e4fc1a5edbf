// The hero's body, his frame, and how he walks and dashes.
#include "engine/input/Input.h"
#include "game/GameElements/Categories.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/Tobrino/TobrinoViews.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double WIDTH = 20;
constexpr double HEIGHT = 34;
constexpr double FRICTION = 5;
// Since friction is what stops him after a direction is let go, this low value makes him slide on
// snow.
constexpr double FRICTION_ON_SNOW = 0.25;
constexpr double DENSITY = 3;
constexpr int DELAY_AFTER_WIN = frames(30);
constexpr int LAPS_FOR_ACHIEVEMENT = 5;

// Read once, when the hero is built: a change of the upgrade level afterwards counts for the next
// hero. Level 2 gives the base duration plus two increments.
int invulnerableFrames() {
  const int upgrades = GameData::getInstance().getPowerUpLevel(PowerUpId::invulnerability);
  return frames(Constants::INVULNERABILITY_DURATION +
                Constants::INVULNERABILITY_INCREMENT_DURATION_PER_LEVEL * upgrades);
}

}  // namespace

// He starts in the unset state with the controls off, and takes no input until his state is normal
// and the controls have been enabled.
Tobrino::Tobrino(GameState& level, const Params& params)
    : PhysicsObject(level, "tobrino", Constants::TOBRINO_Z,
                    {.width = WIDTH,
                     .height = HEIGHT,
                     .filter = fullFilter(),
                     .material = {.friction = level.world == World::SnowBros ? FRICTION_ON_SNOW : FRICTION,
                                  .density = DENSITY},
                     .sensor = true}),
      tobrinoN(params.tobrinoN),
      level_(level),
      entrance_(params.entrance),
      views_(view.add<TobrinoViews>(level.world, tobrinoN, level.cantPlayers > 1)),
      restAnimN_(rng().below(2)),
      delayAfterWin_(DELAY_AFTER_WIN),
      invulnerableTime_(invulnerableFrames()) {
  setPosition(params.start);
  face(params.startingDirection);
  updateAccess();
  views_.anim.onAnimationComplete.add(*this, [this](std::string_view clip) { animationOver(clip); });
  views_.fxShoot.onAnimationComplete.add(*this, [this](std::string_view clip) { chargeStepOver(clip); });
}

// Static, because the constructor needs it for the base class before the hero's own members exist.
// Level, Tetris and Obstacles block him; enemies and items are only sensed, so they can report a
// touch without pushing him. settle narrows this filter and revive restores it.
Filter Tobrino::fullFilter() {
  using namespace Category;
  return {.collisionGroup = GoodGuys,
          .collisionMask = Level | Tetris | Obstacles,
          .sensorGroup = GoodGuys,
          .sensorMask = BadGuys | Items | Axe | GoodGuys};
}

// In Arkanoid he rides a paddle, which has its own clips for left and right and is never mirrored.
bool Tobrino::inVaus() const { return level_.world == World::Arkanoid; }

bool Tobrino::pressed(Action action) const { return actions().started(action, tobrinoN); }

bool Tobrino::held(Action action) const { return actions().held(action, tobrinoN); }

void Tobrino::update(Seconds /*timeDelta*/) {
  if (paused_) return;

  // The two countdowns concern a hero who has won or fallen. A forced run in the normal state
  // skips the input altogether.
  if (state != HeroState::normal) {
    updateWinCountdown();
    updateCoopRevive();
  } else if (!objectiveX_) {
    if (controlsEnabled) updateInControl();
    // Takes the request and puts it back to -1. Coming after updateInControl, it lets input count
    // from the next update; a request made in another state or during a forced run waits.
    if (std::exchange(controlsEnabledCont, -1) > -1) controlsEnabled = true;
  }
  // The order matters: the rest pose and the forced run change the flags and the velocity that
  // chooseAnimation then reads.
  updateRestPose();
  updateForcedRun();
  chooseAnimation();
  if (level_.arena.toroidealX) wrapAround();
}

void Tobrino::updateInControl() {
  endEmptiedWeapon();
  // A hit clip stops walking and shooting, but the conditions below go on wearing off.
  if (!playsHit()) {
    walkAndDash();
    if (shootingEnabled && !dashing()) updateShooting();
  }
  showAmmunition();
  updateConditions();
}

// With no direction held the velocity is left alone: it is the floor's friction that stops him.
void Tobrino::walkAndDash() {
  const bool asksToDash =
      pressed(Action::dash_back) || pressed(Action::dash_right) || pressed(Action::dash_left);
  if (asksToDash && dashingEnabled && !dashing() && !trapped()) startDash();

  if (dashing()) {
    // startDash sets the count to 0 and this raises it in the same update. If frames() kept its
    // number, the limit would be 6: five updates at 275, then a last one at 110, so that he does
    // not leave the dash at full speed.
    const bool over = ++*contDashing_ >= frames(DASH_FRAMES - 1);
    if (facingLeft_ ? movingLeftEnabled : movingRightEnabled) {
      run(facingLeft_ ? Direction::left : Direction::right, over ? NORMAL_MAX_VEL : DASH_MAX_VEL);
    }
    if (over) contDashing_.reset();
    return;
  }

  if (movingRightEnabled && actions().isOn(Action::right, tobrinoN)) run(Direction::right, NORMAL_MAX_VEL);
  // With both directions held this line runs last, so left wins.
  if (movingLeftEnabled && actions().isOn(Action::left, tobrinoN)) run(Direction::left, NORMAL_MAX_VEL);
}

void Tobrino::startDash() {
  contDashing_ = 0;
  trigger_.isShooting = false;
  views_.fxShoot.visible = false;
  playSound("tobrino_dash");
  // The dash follows the way he faces, so turning him here picks its direction. dash_back alone
  // turns nothing and dashes the way he already looks.
  if (pressed(Action::dash_right)) face(Direction::right);
  if (pressed(Action::dash_left)) face(Direction::left);
}

// A trapped hero still turns.
void Tobrino::run(Direction side, double speed) {
  if (!trapped()) velocity.x = side == Direction::left ? -speed : speed;
  face(side);
}

void Tobrino::face(Direction side) {
  facingLeft_ = side == Direction::left;
  inverted = facingLeft_ && !inVaus();
}

void Tobrino::wrapAround() {
  const double leftEdge = -width() / 3;
  const double rightEdge = level_.lateralWidth + level_.arena.playableWidth + width() / 3;
  // The comparisons are strict, so landing exactly on the opposite edge does not send him back in
  // the next update.
  if (x < leftEdge) {
    x = rightEdge;
    // Clamping at 0 first makes a change of direction start a new row: from 3, a leftward wrap
    // gives -1; from -2, it gives -3.
    nVueltasHaciaDerecha_ = std::min(nVueltasHaciaDerecha_, 0) - 1;
  } else if (x > rightEdge) {
    x = leftEdge;
    nVueltasHaciaDerecha_ = std::max(nVueltasHaciaDerecha_, 0) + 1;
  } else {
    return;
  }
  // Reached only in an update that wrapped, since the branch above returns. Five in a row either
  // way count, as 5 or -5.
  if (std::abs(nVueltasHaciaDerecha_) == LAPS_FOR_ACHIEVEMENT && level_.world == World::Pacman) {
    GameData::getInstance().unlockAchievement("Pacman_2");
  }
}

}  // namespace game
