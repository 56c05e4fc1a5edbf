// The card of one pyjama, with the hero wearing it.
#pragma once

#include "engine/display/AnimationSequence.h"
#include "game/General/Store/StoreItem.h"

namespace game {

class StoreItemPyjamas final : public StoreItem {
 public:
  explicit StoreItemPyjamas(Pyjama pyjama);

  const Pyjama id;

  // The hero shows off, or waits.
  void animate();
  void rest();

  void setEquiped() { btnBuy.setPyjamasEquiped(); }
  void setEquipable() { btnBuy.setPyjamasEquipable(); }

 private:
  AnimationSequence& tobrino_;
};

}  // namespace game
