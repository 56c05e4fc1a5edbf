// The last boss. It bounces round the arena, and every few seconds stops to spit out four small escorts.
#pragma once

#include <vector>

#include "game/GameElements/Bosses/ClonoBoss.h"

namespace game {

class ClonoBossBall final : public ClonoBoss {
 public:
  enum class Phase { starting, moving, trembling, attacking, expulsing, quiet, dead };

  ClonoBossBall(BossGameState& level, Vec2 at);

  // The clips with which it is made at a frame past their first (see FirstShown).
  [[nodiscard]] static std::vector<FirstShown> firstShownFrames();

  void handleBeginContact(const Contact& contact) override;

  Phase actionState = Phase::starting;

 private:
  [[nodiscard]] static BodyDef bouncing();

  void act() override;
  void recover() override;
  void die() override;

  void fly();
  void bounce(std::string_view surface, double angle);
  void expulse();

  bool goingRight_;
  bool goingDown_;
};

}  // namespace game
