// The store with a single offer: free coins for watching a video.
#pragma once

#include "game/General/AdMobManager.h"
#include "game/States/NavigationStates/BaseStoreState.h"

namespace game {

class ButtonBuy;

class CoinsState final : public BaseStoreState {
 public:
  explicit CoinsState(BackClass back);

  void update(Seconds timeDelta) override;
  [[nodiscard]] Keys keys() const override { return Keys::none; }

  // The service may report a showing more than once, in any order. It pays once.
  void onVideoRewardEvent(VideoResult result);

 private:
  void createWorlds(Sprite& root) override;
  void coinsTriggered() override {}
  void showLoadingDots();
  void unlockTriggered();
  void payReward();

  ButtonBuy* btnBuy_ = nullptr;
  int contLoadingDots_ = 0;
  bool awaitsResult_ = false;
  bool owesReward_ = false;  // The last showing has not paid.
};

}  // namespace game
