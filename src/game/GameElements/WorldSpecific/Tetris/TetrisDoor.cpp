#include "game/GameElements/WorldSpecific/Tetris/TetrisDoor.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double SCALE = 1.02;  // Leaves no seam against the doorway.

}  // namespace

TetrisDoor::TetrisDoor(Vec2 topLeft, int bgN)
    : GameObject("tetris_door", Constants::OVERBG_Z),
      anim_(view.add<ActorAnimation>("Tetris", fmt::format("door_close_{}", bgN))),
      bgN_(bgN) {
  anim_.setScale(SCALE);
  anim_.alignPivot(HAlign::center, VAlign::top);
  setPosition({topLeft.x + anim_.width() / 2, topLeft.y});
}

void TetrisDoor::changeBg(int bgN) {
  bgN_ = bgN;
  swing(false);
}

void TetrisDoor::open() {
  swing(true);
  playSound("tetris_door_open");
}

void TetrisDoor::close() {
  swing(false);
  playSound("tetris_door_close");
}

// A door that is already there does not swing again.
void TetrisDoor::swing(bool open) {
  anim_.play(fmt::format("door_{}_{}", open ? "open" : "close", bgN_));
  if (open == open_) anim_.setCurrentFrame(anim_.numFrames() - 1);
  open_ = open;
}

}  // namespace game
