// The first boss. It drops onto one of three columns, sweeps the floor with a ray, has its gates spit out
// escorts, and rises out of sight again.
#pragma once

#include <vector>

#include "game/GameElements/Bosses/ClonoBoss.h"

namespace game {

class Tentacles;

class ClonoBossGiant final : public ClonoBoss {
 public:
  enum class Phase {
    starting,
    waitToDown,
    goingDown,
    openEye,
    quiet,
    trembling,
    raying,
    createCels,
    waitToUp,
    goingUp,
    dead
  };

  explicit ClonoBossGiant(BossGameState& level);

  // The clips with which it is made at a frame past their first (see FirstShown).
  [[nodiscard]] static std::vector<FirstShown> firstShownFrames();

  void update(Seconds timeDelta) override;
  void finishRay();

  Phase actionState = Phase::starting;

 private:
  void act() override;
  void flinch() override;
  void recover() override;
  void die() override;
  [[nodiscard]] bool drifts() const override { return actionState != Phase::raying; }

  void goDown();
  void changePosition();
  void wakeUp();
  void fire();
  void waitToUp();
  void rise();

  Tentacles& tentacles_;
  int pos_ = -1;      // Its column; -1 before the first descent.
  int nextPos_ = -1;  // The side that is owed a visit, if one is.
};

}  // namespace game
