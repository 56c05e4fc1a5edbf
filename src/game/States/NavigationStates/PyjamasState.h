// The store where pyjamas are bought, and where the one to wear is chosen.
#pragma once

#include "game/States/NavigationStates/BaseStoreState.h"

namespace game {

class StoreItemPyjamas;

class PyjamasState final : public BaseStoreState {
 public:
  explicit PyjamasState(BackClass back);

 private:
  void createWorlds(Sprite& root) override;
  void animateCentredHero();
  void updatePyjamasBought();
  void unlockTriggered(Pyjama pyjama);
  void showPopUpObtained(Pyjama pyjama);

  std::vector<StoreItemPyjamas*> cards_;
};

}  // namespace game
