// The floor breaking under the boss: 1 is the crater behind him, 2 the rubble in front, 3 a bounce's dust.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class TetrisBossBrokenFloor final : public GameObject {
 public:
  explicit TetrisBossBrokenFloor(int fxN);

  void start(Vec2 at);
  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  const std::string clip_;
  ActorAnimation& anim_;
};

}  // namespace game
