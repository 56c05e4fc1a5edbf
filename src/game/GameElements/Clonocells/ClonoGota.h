// A drop of rain. It falls at an angle and splashes on the floor, and hurts until the splash is over.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Clonocells/CellHazard.h"

namespace game {

class ClonoGota final : public CellHazard {
 public:
  struct Params {
    Vec2 at;
    double inclination;  // Radians: pi / 2 is straight down.
  };

  explicit ClonoGota(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;
  void freeze() { freezed = true; }
  void unfreeze() { freezed = false; }

  // How far it moves in a frame.
  [[nodiscard]] Vec2 stride() const { return stride_; }

 private:
  void splash();

  ActorAnimation anim_;
  Vec2 stride_;
  int framesLeft_ = 0;
};

}  // namespace game
