/*
 * Throws a borrowed object about its resting place, a little farther at each update. The start
 * arms a delayed call, which ends the shake, restores the position and only then dispatches onEnd.
 */
#include "game/General/Store/Tremble.h"

#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr Seconds DURATION = 1s;
constexpr double FIRST_DISTANCE = 1;
constexpr double GROWTH = 0.09;  // A frame.

double eitherSign() { return rng().chance(0.5) ? 1 : -1; }

}  // namespace

void Tremble::start(DisplayObject& object) {
  // Stored once, so a restart in mid-shake does not take a displaced position for home.
  if (!originPos_) originPos_ = object.position();
  object.setPosition(*originPos_);
  trembling_ = &object;
  tremblingDist_ = FIRST_DISTANCE;
  globalJuggler().delayCall(*this, DURATION, [this, &object] {
    trembling_ = nullptr;
    object.setPosition(*originPos_);
    onEnd.dispatch();
  });
}

void Tremble::update() {
  if (!trembling_) return;
  // Offset from the origin, not from the last position, so the jumps never add up to a drift.
  trembling_->setPosition(*originPos_ + Vec2{eitherSign(), eitherSign()} * tremblingDist_);
  tremblingDist_ += GROWTH;
}

}  // namespace game
