/*
 * Drives both glitches together from one of two frame counters, the random timer's or the forced
 * one's. Forcing and suppressing keep the timer at zero, so a full wait follows them.
 */
#include "game/States/GameState/ErrorGlitches.h"

#include "game/Constants.h"
#include "game/GameElements/HUD/ErrorGlitch.h"
#include "game/Shortcuts.h"

namespace game {

ErrorGlitches::ErrorGlitches(double arenaWidth, double arenaHeight) {
  touchable = false;
  for (ErrorGlitch*& glitch : glitches_) {
    glitch = &add<ErrorGlitch>(arenaWidth, arenaHeight);
    glitch->y = Constants::BG_Y;
  }
}

void ErrorGlitches::force() {
  forceErrors_ = true;
  forcedErrorsCont_ = 0;
}

void ErrorGlitches::suppress() {
  contToError_ = 0;
  stop();
}

void ErrorGlitches::updateForced() {
  if (forcedErrorsCont_ == 0) start();
  // `release` only marks the counter: the glitches stop, and `forced` turns false, in the next
  // call of this method.
  if (forcedErrorsCont_ == RELEASED) {
    forceErrors_ = false;
    stop();
  } else {
    advance(forcedErrorsCont_);
  }
  ++forcedErrorsCont_;
  contToError_ = 0;
}

void ErrorGlitches::updateTimer(bool shaking) {
  if (contToError_ == frames(timeToError_)) {
    onGlitch.dispatch();
    start();
  }
  if (contToError_ >= frames(timeToError_) || shaking) advance(contToError_);
  // A shake holds this reset back. Without one, at 30 frames a second, a wait of 400 shows the
  // glitches from count 400 to 406, then draws a new wait.
  if (contToError_ >= frames(timeToError_ + ERROR_DURATION) && !shaking) {
    contToError_ = 0;
    timeToError_ = TIME_TO_ERROR_BASE + rng().below(TIME_TO_ERROR_VARIANCE);
    stop();
  }
  ++contToError_;
}

void ErrorGlitches::start() {
  for (ErrorGlitch* glitch : glitches_) glitch->start();
}

void ErrorGlitches::advance(int count) {
  for (ErrorGlitch* glitch : glitches_) glitch->update(count);
}

void ErrorGlitches::stop() {
  for (ErrorGlitch* glitch : glitches_) glitch->stop();
}

}  // namespace game
