/*
 * Hides a prop a little above its place, then fades it in as it drops there. Only the end of the
 * tween sets popped.
 */
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongProp.h"

#include "game/Constants.h"
#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game {
namespace {

constexpr double POP_DROP = 20;
constexpr Seconds POP_TIME = 0.2s;

}  // namespace

DonkeyKongProp::DonkeyKongProp(DonkeyKongGameState& level, Vec2 at, int layer)
    : GameObject({}, layer), gameState(level) {
  setPosition(at);
}

void DonkeyKongProp::pop(Seconds delay) {
  view.alpha = 0;
  y -= POP_DROP;
  // y has already been raised, so the target is the old place: from 200 it goes to 180 and back to
  // 200.
  gameState.gameJuggler.tween(*this, POP_TIME, Ease::easeOut)
      .delay(Constants::SECS_TO_PLATS + delay)
      .to(view.alpha, 1)
      .to(y, y + POP_DROP)
      .onComplete([this] { popped = true; });
}

}  // namespace game
