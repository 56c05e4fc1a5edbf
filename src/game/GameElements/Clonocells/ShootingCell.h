// The base of the cells that fire from the air: a count runs out, the cell winds up, and the shot leaves.
#pragma once

#include "game/GameElements/Clonocells/SpecialCell.h"

namespace game {

// In frames at 30 a second.
struct ShootingRhythm {
  int interval;
  int afterLanding;
  double lowestY;  // Further down it holds its fire.
};

class ShootingCell : public SpecialCell {
 public:
  void initialize(const Params& params) override;

 protected:
  ShootingCell(GameState& level, const SpecialTraits& special, ShootingRhythm rhythm)
      : SpecialCell(level, special), rhythm_(rhythm) {}

  void step() override;
  void endBouncing(bool floor) override;

  virtual void explode() = 0;
  // It has recovered from a shot, and no second one follows.
  virtual void endAttack() {}

  // Makes the next attack two shots in a row, and brings it forward.
  void armDoubleShot();
  void restartCount() { contToExplode_ = 0; }

 private:
  void animate(Pose pose) override;
  void animationOver(Pose pose) override;
  void attackIn(int time);

  ShootingRhythm rhythm_;
  int contToExplode_ = 0;
  int timeToExplode_ = 0;
  bool secondShotDue_ = false;
};

}  // namespace game
