// One of the two balcony doors in the background, through which the dancers come.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/Prelude.h"

namespace engine {
class AnimationSequence;
}

namespace game {

class TetrisDoor final : public GameObject {
 public:
  // `bgN` is the number of the background that it belongs to, 1 to 3.
  TetrisDoor(Vec2 topLeft, int bgN);

  void changeBg(int bgN);
  void open();
  void close();

 private:
  void swing(bool open);

  AnimationSequence& anim_;
  int bgN_;
  bool open_ = false;
};

}  // namespace game
