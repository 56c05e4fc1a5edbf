/*
 * Moves an arrow up and down between its starting height and 14 below it, and can make it spring
 * up from nothing with a sound.
 */
#include "game/GameElements/WorldSpecific/Electronic/ElectronicArrow.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double BOB_DEPTH = 14;
constexpr double BOB_STEP = perFrame(0.5);

}  // namespace

ElectronicArrow::ElectronicArrow(Vec2 at)
    : GameObject("arrow", Constants::CHAT_Z), img_(texture("tutorial_arrow")), originalY_(std::trunc(at.y)) {
  setPosition(at);
  img_.alignPivot();
  view.addChild(img_);
}

void ElectronicArrow::update(Seconds /*timeDelta*/) {
  const double next = y + (bajar_ ? BOB_STEP : -BOB_STEP);
  y = std::clamp(next, originalY_, originalY_ + BOB_DEPTH);
  // A difference means the clamp cut the step short at one end, so the arrow turns round there.
  if (y != next) bajar_ = !bajar_;
}

void ElectronicArrow::pop() {
  img_.dropCallbacks();
  img_.setScale(0);
  movesUnderPause = true;
  globalJuggler().tween(img_, 0.8s, Ease::easeOutElastic).to(img_.scaleX, 0.8).to(img_.scaleY, 0.8);
  playSound("pop_up");
}

}  // namespace game
