// Follows every finger on the stage and tells the objects that it belongs to.
#pragma once

#include <vector>

#include "engine/core/Owner.h"
#include "engine/display/Touch.h"

namespace engine {

class TouchRouter {
 public:
  explicit TouchRouter(Stage& stage) : stage_(stage) {}

  // Positions are on the stage. Moving or lifting a finger that is not down does nothing.
  void press(int id, Vec2 position);
  void move(int id, Vec2 position);
  void lift(int id, Vec2 position);
  void lift(int id);
  // Ends every touch without a tap.
  void cancelAll();

  // From a touch handler of `object`: the touch is now its own, and is cancelled for what lies inside it.
  void capture(int id, const DisplayObject& object);

 private:
  struct Receiver {
    DisplayObject* object;
    Lease life;
  };

  struct Finger {
    int id;
    Vec2 start;
    Vec2 position;
    std::vector<Receiver> receivers;  // The target, and the ancestors that it had when the touch began.
  };

  Finger* find(int id);
  void end(int id, bool cancelled);
  void reportResting(int exceptId);
  void report(Finger finger, TouchPhase phase, bool cancelled = false);

  Stage& stage_;
  std::vector<Finger> fingers_;
};

}  // namespace engine
