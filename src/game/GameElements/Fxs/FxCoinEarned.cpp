/*
 * Flies coin pictures to a counter from a fixed ring of images. Each flight takes the next slot,
 * resets it and tweens it to destination_; on landing the coin is hidden and onEnded tells the
 * listeners.
 */
#include "game/GameElements/Fxs/FxCoinEarned.h"

#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr Seconds FLIGHT_TIME = 0.6s;
constexpr double START_ALPHA = 0.7;
constexpr double END_SCALE = 0.5;

}  // namespace

FxCoinEarned::FxCoinEarned(Vec2 destination, std::string_view picture) : destination_(destination) {
  touchable = false;
  for (Image& coin : coins_) {
    coin.texture = texture(picture);
    coin.alignPivot();
    coin.visible = false;
    addChild(coin);
  }
}

void FxCoinEarned::animateInMenu(Vec2 origin, Vec2 destination) {
  destination_ = destination;
  fly(globalJuggler(), origin, Ease::linear);
}

void FxCoinEarned::fly(Juggler& clock, Vec2 origin, Ease vertical) {
  Image& coin = coins_[currentCoinN_];
  currentCoinN_ = (currentCoinN_ + 1) % CANT_COINS;

  // With 15 slots, the sixteenth flight takes slot 0 again, which may still be in the air, so its
  // old callbacks go before it is reset.
  coin.dropCallbacks();
  coin.setPosition(origin);
  coin.setScale(1);
  coin.alpha = START_ALPHA;
  coin.visible = true;
  // Height has its own tween because only its ease varies; easing it unlike x bends the path.
  clock.tween(coin, FLIGHT_TIME, vertical).to(coin.y, destination_.y);
  clock.tween(coin, FLIGHT_TIME)
      .to(coin.x, destination_.x)
      .to(coin.scaleX, END_SCALE)
      .to(coin.scaleY, END_SCALE)
      .to(coin.alpha, 1)
      .onComplete([this, &coin] {
        coin.visible = false;
        onEnded.dispatch();
      });
}

}  // namespace game
