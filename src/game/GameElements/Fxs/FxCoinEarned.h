// Coins that fly to a counter. A flight beyond the fifteenth takes the oldest coin back from where it is.
#pragma once

#include <array>

#include "engine/core/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class FxCoinEarned : public Sprite {
 public:
  static constexpr int CANT_COINS = 15;

  explicit FxCoinEarned(Vec2 destination, std::string_view picture = "fruit_32");

  // Along a curve, on a level's play clock.
  void animate(Juggler& clock, Vec2 origin) { fly(clock, origin, Ease::easeIn); }
  // Along a straight line, on the global clock.
  void animateInMenu(Vec2 origin, Vec2 destination);

  Signal<> onEnded;  // A coin has arrived.

 private:
  void fly(Juggler& clock, Vec2 origin, Ease vertical);

  std::array<Image, CANT_COINS> coins_;
  int currentCoinN_ = 0;
  Vec2 destination_;
};

}  // namespace game
