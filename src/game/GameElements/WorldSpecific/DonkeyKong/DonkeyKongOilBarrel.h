// A burning drum that throws a blob of fire every few seconds.
#pragma once

#include <vector>

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/PlayWords.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongProp.h"

namespace game {

class DonkeyKongOilBarrel final : public DonkeyKongProp {
 public:
  // `base` is the spot just under the drum. With Direction::random it throws to both sides.
  DonkeyKongOilBarrel(DonkeyKongGameState& level, Vec2 base, int difficulty, Direction direction);

  void update(Seconds timeDelta) override;

 private:
  ActorAnimation& addFlame();
  void drawPeriod();

  const int difficulty_;
  const Direction direction_;
  std::vector<ActorAnimation*> flames_;  // In `view`; they flicker only while play runs.
  int contToShoot_ = 0;
  int timeToShoot_ = 0;
};

}  // namespace game
