// The second boss. It follows the hero from above, and by turns smashes the floor and drags a ray after him.
#pragma once

#include <vector>

#include "game/GameElements/Bosses/ClonoBoss.h"

namespace game {

class Tentacles;

class ClonoBossPendulum final : public ClonoBoss {
 public:
  enum class Phase { starting, quiet, moving, trembling, attacking, retreating, raying, dead };

  ClonoBossPendulum(BossGameState& level, Vec2 at);

  // The clips with which it is made at a frame past their first (see FirstShown).
  [[nodiscard]] static std::vector<FirstShown> firstShownFrames();

  void update(Seconds timeDelta) override;
  void finishRay();

  Phase actionState = Phase::starting;

 private:
  // Horizontal speeds: the one with which it turns, what it gains in a frame, and the greatest.
  struct Pace {
    double kick;
    double step;
    double limit;
  };

  void act() override;
  void meet(Projectile& shot) override;
  void flinch() override;
  void recover() override;
  void die() override;
  [[nodiscard]] bool drifts() const override { return actionState != Phase::raying; }

  void settle();
  void follow();
  // False, and nothing done, when it is over the hero already.
  bool chase(const Pace& pace);
  void startTrembling();
  void attack();
  void dive();
  void retreat();
  void dragRay();
  void rest();

  Tentacles& tentacles_;
  int contToAlternative_ = 0;  // Frames spent over the hero.
  bool rayIsNext_ = false;
  bool goingRight_ = true;
};

}  // namespace game
