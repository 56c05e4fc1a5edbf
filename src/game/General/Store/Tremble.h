// Shakes an object harder and harder for a second, and puts it back.
#pragma once

#include <optional>

#include "engine/display/DisplayObject.h"
#include "game/Prelude.h"

namespace game {

class Tremble : Owner {
 public:
  // Once for every start.
  Signal<> onEnd;

  // Always the same object. A start during a tremble begins it afresh, and does not put off its end.
  void start(DisplayObject& object);
  // Once a frame.
  void update();

 private:
  DisplayObject* trembling_ = nullptr;
  std::optional<Vec2> originPos_;
  double tremblingDist_ = 0;
};

}  // namespace game
