/*
 * A clip of breaking floor, chosen by number, that stays hidden until start places and plays it
 * and hides again when it ends, so the same object can serve one impact after another.
 */
#include "game/GameElements/WorldSpecific/Tetris/TetrisBossBrokenFloor.h"

#include "game/Constants.h"

namespace game {

TetrisBossBrokenFloor::TetrisBossBrokenFloor(int fxN)
    : GameObject("broken_floor", fxN == 1 ? Constants::OVERBG_Z : Constants::JAR_Z),
      clip_(fmt::format("tetris_boss_fx{}", fxN)),
      anim_(view.add<ActorAnimation>("Tetris", clip_)) {
  visible = false;
  anim_.setScale(0.5);
  anim_.stop();
  anim_.onAnimationComplete.add(*this, [this](std::string_view) { visible = false; });
}

void TetrisBossBrokenFloor::start(Vec2 at) {
  setPosition({at.x, at.y - 4});
  visible = true;
  anim_.play(clip_);
}

}  // namespace game
