/*
 * A press hit-tests the stage once and fixes the chain of receivers, from the object hit up
 * through its parents; later reports follow that chain. Each receiver carries a lease, checked
 * before its object is called, as a handler may remove objects. Handlers may also call back into
 * the router, so report works on its own copy of the finger.
 */
#include "engine/display/TouchRouter.h"

#include <algorithm>

#include "engine/display/Stage.h"

namespace engine {

TouchRouter::Finger* TouchRouter::find(int id) {
  const auto found =
      std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& finger) { return finger.id == id; });
  return found == fingers_.end() ? nullptr : &*found;
}

void TouchRouter::press(int id, Vec2 position) {
  end(id, true);  // Its lift was lost.
  Finger finger{id, position, position};
  for (DisplayObject* object = stage_.hitTest(position); object; object = object->parent()) {
    finger.receivers.push_back({object, object->life().lease()});
  }
  // A press that hits nothing is not followed, so its later moves and lift are ignored. report
  // relies on there being a first receiver.
  if (finger.receivers.empty()) return;
  // Stored before it is reported, so that a handler of this very report can capture or cancel it.
  fingers_.push_back(finger);
  report(std::move(finger), TouchPhase::began);
  reportResting(id);
}

void TouchRouter::move(int id, Vec2 position) {
  Finger* finger = find(id);
  if (!finger) return;
  finger->position = position;
  report(*finger, TouchPhase::moved);
  reportResting(id);
}

void TouchRouter::lift(int id, Vec2 position) {
  if (Finger* finger = find(id)) finger->position = position;
  lift(id);
}

void TouchRouter::lift(int id) {
  if (!find(id)) return;
  end(id, false);
  reportResting(id);
}

void TouchRouter::cancelAll() {
  while (!fingers_.empty()) end(fingers_.front().id, true);
}

void TouchRouter::capture(int id, const DisplayObject& object) {
  Finger* finger = find(id);
  if (!finger) return;
  auto& receivers = finger->receivers;
  const auto captor = std::find_if(receivers.begin(), receivers.end(),
                                   [&](const Receiver& receiver) { return receiver.object == &object; });
  if (captor == receivers.begin() || captor == receivers.end()) return;

  // If a button in a panel was touched and the panel captures, the button hears a cancelled end,
  // and the panel becomes the target for what follows.
  Finger lost{id, finger->start, finger->position, {receivers.begin(), captor}};
  receivers.erase(receivers.begin(), captor);
  report(std::move(lost), TouchPhase::ended, true);
}

void TouchRouter::end(int id, bool cancelled) {
  Finger* found = find(id);
  if (!found) return;
  Finger finger = std::move(*found);
  // Removed before the report, so handlers find the finger already gone.
  fingers_.erase(fingers_.begin() + (found - fingers_.data()));
  report(std::move(finger), TouchPhase::ended, cancelled);
}

void TouchRouter::reportResting(int exceptId) {
  // Goes by index and reads the size anew each time, as handlers may add or remove fingers.
  for (std::size_t index = 0; index < fingers_.size(); ++index) {
    if (fingers_[index].id != exceptId) report(fingers_[index], TouchPhase::stationary);
  }
}

// `finger` is a copy, as a handler may end or capture touches.
void TouchRouter::report(Finger finger, TouchPhase phase, bool cancelled) {
  const Receiver& target = finger.receivers.front();
  // Built afresh for each call, so that the target turns null as soon as it is gone.
  const auto touch = [&] {
    return Touch{finger.id,    phase,     finger.position,
                 finger.start, cancelled, target.life.valid() ? target.object : nullptr,
                 &stage_};
  };
  for (const Receiver& receiver : finger.receivers) {
    if (receiver.life.valid()) receiver.object->handleTouch(touch());
    if (receiver.life.valid()) receiver.object->onTouch.dispatch(touch());
  }
}

}  // namespace engine
