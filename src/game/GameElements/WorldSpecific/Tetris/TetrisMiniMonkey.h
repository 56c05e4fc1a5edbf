// Trevor, seen from afar: he climbs the palace's spire and leaps off the top of the screen.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/Constants.h"
#include "game/GameElements/ActorAnimation.h"
#include "game/Shortcuts.h"

namespace game {

class TetrisMiniMonkey final : public GameObject {
 public:
  explicit TetrisMiniMonkey(Vec2 topLeft)
      : GameObject("tetris_monkey", Constants::OVERBG_Z),
        anim_(view.add<ActorAnimation>("Tetris", "monkey_mini_jump")) {
    setPosition(topLeft);
    anim_.alignPivot(HAlign::left, VAlign::top);
    anim_.setScale(0.5);
    playSound("tetris_trevor_scale_kremlin");
  }

  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  ActorAnimation& anim_;
};

}  // namespace game
