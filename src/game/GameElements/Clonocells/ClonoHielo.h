// A block of ice on the floor. It never hurts, but for a while it stands in the heroes' way.
#pragma once

#include "engine/scene/PhysicsObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class GameState;

class ClonoHielo final : public PhysicsObject {
 public:
  struct Params {
    double x;
  };

  explicit ClonoHielo(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

 private:
  void animationOver(std::string_view clip);

  ActorAnimation anim_;
  int framesLeft_ = 0;
};

}  // namespace game
