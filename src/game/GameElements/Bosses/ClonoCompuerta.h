// One of the giant's two gates: a hatch on a tentacle that spits out a big escort in each of the giant's
// cycles. One that is shot down comes back, whole, with the next descent.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Bosses/BossPart.h"
#include "game/GameElements/PlayWords.h"

namespace game {

class ClonoCompuerta final : public BossPart {
 public:
  enum class Phase { start, normal, dead, goingUp };

  // It faces `direction`, and so do its cells, wherever it is put.
  ClonoCompuerta(BossGameState& level, double startX, Direction direction);

  void update(Seconds timeDelta) override;
  void lastimar(int livesDown) override;
  [[nodiscard]] bool exposed() const override { return state == Phase::normal; }

  void goDown(Seconds delay);
  void goUp(Seconds delay, Seconds time = MOVE_TIME);
  void goUpAndDie();
  // Starts the shiver that ends in an escort.
  void open();

  Phase state = Phase::start;

 private:
  static constexpr Seconds MOVE_TIME = 5s;

  Tween& moveTo(double targetY, Seconds time);
  void updateHurt();
  void updateSpitting();
  void expulse();

  const Direction direction_;
  ActorAnimation& anim_;
  Vec2 esbirroOffset_;
  int contTrembling_ = 0;
  int contExpulsing_ = -1;  // Frames since the last escort while its mouth is open; otherwise -1.
};

}  // namespace game
