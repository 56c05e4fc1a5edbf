// Which clip the hero's figure plays, and what follows when one ends.
#include "engine/input/Input.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/Tobrino/TobrinoViews.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double STANDSTILL = 1;             // Slower than this he counts as standing.
constexpr double REVIVE_BLINK_SPENT = 0.25;  // A revive protects for the rest of a hit's blink.

bool isWin(std::string_view clip) { return clip.starts_with("tobrino_win_"); }

bool isIdle(std::string_view clip) { return clip == "tobrino_idle" || clip == "tobrino_vaus_idle"; }

bool isMovingShot(std::string_view clip) {
  return clip == "tobrino_run_shoot" || clip == "tobrino_run_doble" || clip == "tobrino_vaus_shoot" ||
         clip == "tobrino_vaus_doble";
}

}  // namespace

std::string_view Tobrino::currentAnimation() const { return views_.anim.currentAnimation(); }

bool Tobrino::playsHit() const { return currentAnimation().starts_with("tobrino_hit_"); }

// Nothing replaces a win, and only standing up replaces a hit.
void Tobrino::animate(std::string_view clip, bool loop) {
  const std::string_view current = currentAnimation();
  // Asking for the running clip again does nothing, so chooseAnimation may call this on each
  // update without restarting the picture. Idle may pass a hit because animationOver uses it to
  // end one.
  if (clip == current || isWin(current) || (playsHit() && !isIdle(clip))) return;
  views_.startFigure(clip, loop);
}

void Tobrino::animateIdle() { animate(inVaus() ? "tobrino_vaus_idle" : "tobrino_idle", true); }

std::string_view Tobrino::shootAnimation(bool running) const {
  const bool twoHanded = gun_.traits->mode == FireMode::hold;
  if (inVaus()) return twoHanded ? "tobrino_vaus_doble" : "tobrino_vaus_shoot";
  if (running) return twoHanded ? "tobrino_run_doble" : "tobrino_run_shoot";
  return twoHanded ? "tobrino_doble" : "tobrino_shoot";
}

std::string_view Tobrino::chargeAnimation(bool running) const {
  if (inVaus()) return "tobrino_vaus_charge";
  return running ? "tobrino_run_charge" : "tobrino_charge";
}

// The order of the tests is the priority: dash, motion, charge, held fire, single shot, trap,
// idle. In states other than normal the clip belongs to the method that set the state, except
// during a forced run.
void Tobrino::chooseAnimation() {
  if (state != HeroState::normal && !objectiveX_) return;
  // A rest pose holds until endRestPose clears isInactive_; without this test the idle clip would
  // replace it in the same update.
  if (playsHit() || isInactive_ || state == HeroState::transformed) return;

  if (dashing()) {
    const char* vausDash = velocity.x < 0 ? "tobrino_vaus_dash_left" : "tobrino_vaus_dash_right";
    return animate(inVaus() ? vausDash : "tobrino_dash", false);
  }
  if (velocity.x < -STANDSTILL) return animateMoving(Direction::left);
  if (velocity.x > STANDSTILL) return animateMoving(Direction::right);
  if (trigger_.isCharging) return animate(chargeAnimation(false), true);
  if (trigger_.nonStopShooting) return animate(shootAnimation(false), true);
  if (trigger_.isShooting) return animate(shootAnimation(false), false);
  if (trapped()) return animate("tobrino_trapped", true);
  animateIdle();
}

void Tobrino::animateMoving(Direction side) {
  const bool left = side == Direction::left;
  if (trigger_.isCharging) return animate(chargeAnimation(true), true);
  if (trigger_.isShooting) return animate(shootAnimation(true), true);
  // Still moving without a direction held means that he is sliding to a stop, so the running clip
  // would be wrong here.
  if (objectiveX_ || actions().isOn(left ? Action::left : Action::right, tobrinoN)) {
    const char* vausRun = left ? "tobrino_vaus_left" : "tobrino_vaus_right";
    return animate(inVaus() ? vausRun : "tobrino_run_idle", true);
  }
  if (level_.world == World::SnowBros) return animate("tobrino_slide", true);
  animateIdle();
}

void Tobrino::updateRestPose() {
  // Input, a forced run or another state starts the wait for the next pose over again.
  if (state != HeroState::normal || objectiveX_ || actions().anyOn(tobrinoN)) return endRestPose();
  // Once a pose is playing, isInactive_ keeps it from being started again while the count goes on.
  if (++contInactive_ < frames(Constants::TIME_INACTIVE_TO_REST) || isInactive_) return;
  animate(restAnimN_ == 0 ? "tobrino_rest_00" : "tobrino_rest_01", false);
  // The two poses take turns: 1 - 0 gives 1, and 1 - 1 gives 0.
  restAnimN_ = 1 - restAnimN_;
  isInactive_ = true;
}

void Tobrino::endRestPose() {
  isInactive_ = false;
  contInactive_ = 0;
}

void Tobrino::animationOver(std::string_view clip) {
  if (isWin(clip)) {
    // The first end of a win clip starts the countdown that updateWinCountdown runs; later ends
    // must not set it back to 0.
    if (!wonCont_) wonCont_ = 0;
  } else if (clip == "tobrino_lose") {
    // With no revive bar there is no partner to wait for, and he stays as the clip left him.
    if (views_.reviveBar) awaitPartner();
  } else if (clip == shootAnimation(false)) {
    // On the paddle the standing and moving shots share one clip, so this branch, coming first,
    // takes both.
    if (trigger_.isCharging || trigger_.nonStopShooting) return;
    animateIdle();
    resetShootVars();
  } else if (isMovingShot(clip)) {
    if (!trigger_.isCharging) resetShootVars();
  } else if (playsHit()) {
    // Idle is the one clip that animate lets replace a hit, and walking and shooting are held back
    // until it does.
    animateIdle();
  } else if (clip.starts_with("tobrino_rest_")) {
    endRestPose();
    animateIdle();
  } else if (clip == "tobrino_revived") {
    // For a co-op revive this is where reviving ends and he can act again.
    state = HeroState::normal;
    // With a TIME_HURT of 60, say, the count starts at 15 and leaves 45 frames in which hurtJ
    // refuses a hit.
    startBlink(REVIVE_BLINK_SPENT);
  } else if (clip.ends_with("/tobrino_transform_paleta")) {
    // The pyjama's name stands in front of the clip's, so only the ending is compared.
    views_.anim.visible = false;
  }
}

}  // namespace game
