// One report about one finger, as display objects receive it.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;
class Stage;

// Fingers that rest are reported as stationary whenever another finger does something.
enum class TouchPhase { began, moved, stationary, ended };

// A touch stays with the object on which it began, wherever the finger goes. That object hears of it first,
// then each of its ancestors. Positions are on the stage: see DisplayObject::globalToLocal.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 position;
  Vec2 start;
  bool cancelled = false;           // It ended without a lift: a scroller took it, or the game lost focus.
  DisplayObject* target = nullptr;  // Null once that object is gone.
  Stage* stage = nullptr;

  // The finger has lifted, and the object under it now is the one on which it began.
  [[nodiscard]] bool isTap() const;
};

}  // namespace engine
