#include "game/GameElements/HUD/LifeHeart.h"

#include "game/GameElements/HUD/Placing.h"

namespace game {

LifeHeart::LifeHeart(Juggler& clock) : AnimationSequence(clock, atlas("game"), "heart_idle", true) {
  alignPivot();
  setScale(HALF_SIZE);
  onAnimationComplete.add(*this, [this](std::string_view clip) {
    if (clip != "heart_fx_in") return;
    canChange_ = true;
    settle();
  });
}

void LifeHeart::gain() {
  canChange_ = false;
  play("heart_fx_in");
}

// A loss cuts a gain short, and with it the wait for that gain's end.
void LifeHeart::lose() {
  canChange_ = true;
  play("heart_fx_out");
}

void LifeHeart::setNormal() {
  doTilt_ = false;
  if (canChange_) settle();
}

void LifeHeart::setTilt() {
  doTilt_ = true;
  if (canChange_) settle();
}

void LifeHeart::settle() {
  play(doTilt_ ? "heart_tilt" : "heart_idle", doTilt_);
  doTilt_ = false;
}

}  // namespace game
