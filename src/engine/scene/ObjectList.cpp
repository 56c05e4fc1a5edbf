/*
 * Keeps objects in entry order: they are appended, updated by index, and taken out one at a time
 * once killed.
 */
#include "engine/scene/ObjectList.h"

namespace engine {

void ObjectList::enter(std::unique_ptr<GameObject> object) {
  GameObject& entered = *objects_.emplace_back(std::move(object));
  // A recycled object still carries the flag that took it out.
  entered.kill = false;
  entered.setInPlay(true);
  entered.onEnter();
}

void ObjectList::update(Seconds timeDelta) {
  // An update may add objects, so the count is fixed first; indexing survives the vector's growth.
  for (std::size_t i = 0, count = objects_.size(); i < count; ++i) {
    if (!objects_[i]->kill) objects_[i]->update(timeDelta);
  }
}

void ObjectList::removeKilled(Objects& left) {
  // One at a time, so that the list is whole whenever onLeave runs.
  for (std::size_t i = 0; i < objects_.size();) {
    if (!objects_[i]->kill) {
      ++i;
      continue;
    }
    std::unique_ptr<GameObject> object = std::move(objects_[i]);
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
    object->placement_.removeFromParent();
    object->setInPlay(false);
    object->onLeave();
    object->dropCallbacks();
    // The caller decides the object's fate: kept for reuse in a pool, or freed with `left`.
    left.push_back(std::move(object));
  }
}

// Newest first, and without onLeave.
void ObjectList::clear() {
  while (!objects_.empty()) objects_.pop_back();
}

}  // namespace engine
