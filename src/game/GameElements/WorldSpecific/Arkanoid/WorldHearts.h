// The hearts that a grateful character sends the hero at the end of a world.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/Constants.h"
#include "game/GameElements/ActorAnimation.h"
#include "game/Shortcuts.h"

namespace game {

class WorldHearts final : public GameObject {
 public:
  // `sheet` holds the clip. The sound loops until the level ends.
  WorldHearts(Vec2 at, std::string_view sheet)
      : GameObject("world_hearts", Constants::BOSS_Z), anim_(sheet, "besito") {
    setPosition(at);
    view.addChild(anim_);
    anim_.show("besito", true);
    playSound("arkanoid_head_hearts");
  }

  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  ActorAnimation anim_;
};

}  // namespace game
