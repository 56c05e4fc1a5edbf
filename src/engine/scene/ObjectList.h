// The objects in play of one screen or one pool, in the order in which they entered.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class ObjectList {
 public:
  using Objects = std::vector<std::unique_ptr<GameObject>>;

  void enter(std::unique_ptr<GameObject> object);

  // Objects that enter meanwhile have their first update in the next frame.
  void update(Seconds timeDelta);

  // Takes the killed objects out of play and moves them to the end of `left`.
  void removeKilled(Objects& left);

  void clear();

  [[nodiscard]] const Objects& objects() const { return objects_; }

 private:
  Objects objects_;
};

}  // namespace engine
