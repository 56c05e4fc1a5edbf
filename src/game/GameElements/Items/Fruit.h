// What a cell leaves when it drops no power-up: a fruit for points, or by luck a coin, a bag or a clover.
#pragma once

#include "engine/display/Image.h"
#include "game/GameElements/Items/Item.h"

namespace game {

class Fruit final : public Item {
 public:
  // The numbers after those of the 31 fruits.
  static constexpr int CLOVER = 31;
  static constexpr int COIN = 32;
  static constexpr int BAG = 33;

  struct Params {
    Vec2 at;
    int fruitN = 0;
  };

  explicit Fruit(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

  [[nodiscard]] int fruitN() const { return fruitN_; }

 private:
  void tryLuck();
  void spinCoin();
  void pickItem(int player) override;
  void payCoins(int amount, int flying, const std::string& caption);

  Image picture_;
  int fruitN_ = 0;
  double coinFrameN_ = 1;
};

}  // namespace game
