// The store where coins buy the three extra weapons and raise the levels of the power-ups.
#pragma once

#include "game/General/Store/Tremble.h"
#include "game/States/NavigationStates/BaseStoreState.h"

namespace game {

class StoreItemPowerups;

class PowerUpsState final : public BaseStoreState {
 public:
  explicit PowerUpsState(BackClass back);

  void update(Seconds timeDelta) override;

 private:
  void createWorlds(Sprite& root) override;
  void unlockTriggered(StoreItemPowerups& card, Sprite& root);

  std::vector<StoreItemPowerups*> cards_;
  Tremble tremble_;  // Of the whole screen.
};

}  // namespace game
