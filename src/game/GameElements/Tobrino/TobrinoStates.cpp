// The hero's life in a level: entrance, win, death and revive, and the moves that a script forces on him.
#include <cmath>

#include "game/GameElements/Categories.h"
#include "game/GameElements/Tobrino.h"
#include "game/GameElements/Tobrino/TobrinoViews.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double ARRIVAL_DISTANCE = 15;
constexpr int TIME_TO_REVIVE = frames(Constants::TIME_TO_REVIVE);
constexpr double REVIVE_DECAY = 0.5;  // Frames of progress lost in each frame without the partner.

}  // namespace

// Two beam clips play in turn, each starting the next step from its end, and arrive closes the
// chain. The teleporting state keeps input out meanwhile.
void Tobrino::teleport() {
  state = HeroState::teleporting;
  playSound("tobrino_teleport_in");
  StandingAnimation& beam = views_.teleportAnim;
  beam.visible = true;
  beam.start("tobrino_teleport_in");
  beam.onAnimationComplete.addOnce(*this, [this, &beam](std::string_view) {
    beam.start(fmt::format("tobrino_start_0{}", entrance_));
    beam.onAnimationComplete.addOnce(*this, [this](std::string_view) { arrive(); });
  });
}

void Tobrino::arrive() {
  views_.anim.visible = true;
  views_.teleportAnim.visible = false;
  // A script may have set another state during the entrance, and that one stands.
  if (state == HeroState::teleporting) state = HeroState::normal;
  onStartGame.dispatch();
  // Goes past animate on purpose of its rules: the clip starts even if it is already the current
  // one.
  views_.startFigure(inVaus() ? "tobrino_vaus_idle" : "tobrino_idle", true);
}

void Tobrino::dropPowers() {
  deactivateShield(true);
  deactivateInvulnerability();
  deactivateClonoTrap();
}

// For a death or a win: he stops on a whole pixel, and sinks through any pieces that he stands on.
void Tobrino::settle() {
  velocity.x = 0;
  views_.anim.alpha = 1;
  setPosition({std::round(x), std::round(y)});
  if (level_.world != World::Tetris) return;
  // Only the copy is narrowed, so fullFilter still gives revive the complete set.
  Filter filter = fullFilter();
  filter.collisionMask &= ~Category::Tetris;
  filter.sensorMask &= ~Category::GoodGuys;
  body.setFilter(filter);
}

void Tobrino::setAsWinning() {
  if (state == HeroState::transformed || state == HeroState::dead) return;
  dropPowers();
  // Calling this again after win must not put him back to almost_win.
  if (state != HeroState::win) state = HeroState::almost_win;
  shootingEnabled = dashingEnabled = false;
  forceIdle();
  settle();
}

void Tobrino::win() {
  // A paddle has no win clip to wait for, so the listeners are told at once.
  if (state == HeroState::transformed) return onWinComplete.dispatch();
  if (state == HeroState::win || state == HeroState::dead || state == HeroState::reviving) return;
  // Its forceIdle swaps a hit clip for idle. Otherwise animate would refuse the win clip, the
  // countdown would not start and onWinComplete would not come.
  setAsWinning();
  state = HeroState::win;

  const Pyjama pyjama = GameData::getInstance().currentPyjama;
  const int pose = rng().below(3);
  // With no delay he leaves in the first update after the clip ends.
  if (pose == 0 && pyjama == Pyjama::cuphead1) delayAfterWin_ = 0;
  animate(fmt::format("tobrino_win_0{}", pose), pose > 0 || pyjama == Pyjama::megaman1);
}

void Tobrino::updateWinCountdown() {
  if (!wonCont_ || state == HeroState::dead || ++*wonCont_ <= delayAfterWin_) return;
  // Emptied first, so that teleportOut is not run again in the next update.
  wonCont_.reset();
  teleportOut();
}

void Tobrino::teleportOut() {
  views_.anim.pause();
  views_.anim.visible = false;
  playSound("tobrino_teleport_out");
  views_.teleportAnim.visible = true;
  views_.teleportAnim.start(fmt::format("tobrino_teleport_out_0{}", rng().below(2)));
  views_.teleportAnim.onAnimationComplete.addOnce(*this,
                                                  [this](std::string_view) { onWinComplete.dispatch(); });
}

void Tobrino::lose() {
  if (state == HeroState::dead) return;
  resetShootVars();
  dropPowers();
  // Set before hurtJ looks at the state again, which is how a deadly hit skips the flinch.
  state = HeroState::dead;
  animate("tobrino_lose", false);
  settle();
}

// The reviving state lasts until animationOver sees the end of tobrino_revived and makes him
// normal.
void Tobrino::revive() {
  state = HeroState::reviving;
  playSound("tobrino_revive");
  body.setFilter(fullFilter());
  getUp();
  onRevived.dispatch(tobrinoN);
}

void Tobrino::forceRevive() {
  if (state != HeroState::dead) return;
  // Unlike revive, this makes him normal at once and does not send onRevived.
  state = HeroState::normal;
  getUp();
}

void Tobrino::getUp() {
  if (views_.reviveBar) views_.reviveBar->visible = false;
  animate("tobrino_revived", false);
}

void Tobrino::forceIdle(std::optional<Direction> facing) {
  views_.anim.alpha = 1;
  controlsEnabled = false;
  contDashing_.reset();
  resetShootVars();
  endRestPose();
  // A fallen or rising hero loses the controls too, but keeps his clip, which the revive depends
  // on.
  if (state == HeroState::dead || state == HeroState::reviving) return;
  if (facing) face(*facing);
  animateIdle();
}

void Tobrino::forceQuiet() {
  if (state != HeroState::dead) state = HeroState::quiet;
}

void Tobrino::forceNormal() {
  if (state != HeroState::dead) state = HeroState::normal;
}

void Tobrino::forceRunTo(double targetX) {
  if (state == HeroState::dead) return;
  dropPowers();
  // forceIdle comes before the target is set: it clears the dash, the shot and the controls, so
  // nothing else steers the run.
  forceIdle();
  objectiveX_ = targetX;
  face(x < targetX ? Direction::right : Direction::left);
}

void Tobrino::updateForcedRun() {
  if (!objectiveX_) return;
  const double distance = *objectiveX_ - x;
  // For a target of 100, at x 80 the distance is 20 and he runs on at 110; at 86 it is 14 and the
  // run is over. He stops near the target, not on it.
  if (std::abs(distance) > ARRIVAL_DISTANCE) {
    velocity.x = std::copysign(NORMAL_MAX_VEL, distance);
    return;
  }
  // Cleared before the signal goes out, so a listener may call forceRunTo again without its new
  // target being lost.
  objectiveX_.reset();
  animateIdle();
  onForcedEnded.dispatch();
}

void Tobrino::transformToPaddle() {
  if (state == HeroState::dead) return;
  dropPowers();
  forceIdle();
  // Set after forceIdle, then left alone by chooseAnimation, so the transform clip can play to its
  // end, where animationOver hides the figure.
  state = HeroState::transformed;
  animate(fmt::format("{}/tobrino_transform_paleta", GameData::getInstance().currentPyjama.get()), false);
}

// Stops the controls and the pictures, while update goes on; pause stops update as well.
void Tobrino::petrify() {
  controlsEnabled = false;
  pauseAnims(false);
}

void Tobrino::pauseAnims(bool play) { views_.setMoving(play); }

void Tobrino::pause() {
  paused_ = true;
  views_.hold(true);
}

void Tobrino::unpause() {
  paused_ = false;
  views_.hold(false);
}

// The clip itself is the flag, so whatever replaces it also ends the wait for the partner.
bool Tobrino::isBeingRevived() const { return currentAnimation() == "tobrino_reviving"; }

void Tobrino::awaitPartner() {
  animate("tobrino_reviving", true);
  // Held still until updateCoopRevive finds the partner close by and resumes it.
  views_.anim.stop();
  ReviveBar& bar = *views_.reviveBar;
  bar.setRatio(0);
  bar.visible = true;
  // A mirrored hero mirrors the bar too, so a scale of 0.5 becomes -0.5 and the two cancel out.
  bar.scaleX = std::copysign(bar.scaleX, inverted ? -1 : 1);  // It fills rightwards whichever way he fell.
}

void Tobrino::updateCoopRevive() {
  if (!isBeingRevived()) return;
  if (!otherTobrinoIsOver) {
    // Progress drains at half the speed at which it grows, from 10 to 9.5 for instance, and stops
    // at 0.
    otherTobrinoIsOverCont_ = std::max(otherTobrinoIsOverCont_ - REVIVE_DECAY, 0.0);
    views_.anim.stop();
  } else if (++otherTobrinoIsOverCont_ > TIME_TO_REVIVE) {
    // Back to the starting value, so that a later fall begins without progress.
    otherTobrinoIsOverCont_ = -1;
    revive();
  } else {
    views_.anim.resume();
  }
  // The bar exists here because only awaitPartner starts the reviving clip. After a revive the
  // ratio is negative, which setRatio clamps to 0 on a bar already hidden.
  views_.reviveBar->setRatio(otherTobrinoIsOverCont_ / TIME_TO_REVIVE);
}

}  // namespace game
