// One of the two balcony doors in the background, through which the dancers come.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class TetrisDoor final : public GameObject {
 public:
  // `bgN` is the number of the background that it belongs to, 1 to 3.
  TetrisDoor(Vec2 topLeft, int bgN);

  void changeBg(int bgN);
  void open();
  void close();
  // A door swings only while play runs.
  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  void swing(bool open);

  ActorAnimation& anim_;
  int bgN_;
  bool open_ = false;
};

}  // namespace game
