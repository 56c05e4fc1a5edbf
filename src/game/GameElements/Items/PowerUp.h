// A power-up in its glowing box, or a special item, which has no box and waits for ever.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Items/Item.h"
#include "game/GameElements/PlayWords.h"

namespace game {

class PowerUp final : public Item {
 public:
  struct Params {
    Vec2 at;
    Drop id = Drop::energy;
  };

  explicit PowerUp(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

  Drop id = Drop::energy;

 private:
  void pickItem(int player) override;

  ActorAnimation fx_{"fx_item_idle"};
  ActorAnimation imgBack_{"item_weapon"};
  Image imgFront_;
  ActorAnimation fxFront_{"fx_item_front_idle"};
  bool activated_ = false;
};

}  // namespace game
