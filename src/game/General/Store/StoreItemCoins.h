// The card of an offer of coins.
#pragma once

#include "game/General/CoinManager.h"
#include "game/General/Store/StoreItem.h"

namespace game {

class StoreItemCoins final : public StoreItem {
 public:
  explicit StoreItemCoins(CoinOffer offer);
};

}  // namespace game
