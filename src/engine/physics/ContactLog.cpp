/*
 * Keeps an entry for each touching pair and kind, and turns what a step records into begin and end
 * calls. Call beginStep, then record for each meeting, then report. Listeners may disable or
 * destroy bodies meanwhile: that blanks entries in place, and the next beginStep erases them.
 */
#include "engine/physics/ContactLog.h"

#include <algorithm>

#include "engine/physics/Body.h"

namespace engine {

void ContactLog::beginStep() {
  std::erase_if(touches_, [](const Touch& touch) { return !touch.current; });
  for (auto& places : places_) places.clear();
  for (std::size_t place = 0; place < touches_.size(); ++place) {
    Touch& touch = touches_[place];
    // Stays false unless record sees the pair again in this step, which is how report knows an
    // end.
    touch.current = false;
    places_[touch.sensor ? 1 : 0].emplace(touch.bodies, place);
  }
}

void ContactLog::record(Body& first, Body& second, bool sensor, Vec2 normal) {
  const Pair bodies{&first, &second};
  auto& places = places_[sensor ? 1 : 0];
  const auto known = places.find(bodies);
  // A forgotten touch keeps its place but not its bodies.
  if (known != places.end() && touches_[known->second].bodies == bodies) {
    touches_[known->second].current = true;
  } else {
    places.insert_or_assign(bodies, touches_.size());
    touches_.push_back({.bodies = bodies, .sensor = sensor, .normal = normal});
  }
}

void ContactLog::report() {
  for (const bool begun : {false, true}) {
    for (Touch& touch : touches_) {
      for (const int side : {0, 1}) {
        // Tested for each side, since the first listener may have caused the touch to be
        // forgotten.
        if (touch.current == begun) tell(touch, side, begun);
      }
    }
  }
}

void ContactLog::withdraw(const Body& body) {
  for (Touch& touch : touches_) {
    if (touch.bodies[0] == &body) tell(touch, 1, false);
    if (touch.bodies[1] == &body) tell(touch, 0, false);
  }
  forget(body);
}

void ContactLog::forget(const Body& body) {
  for (Touch& touch : touches_) {
    // Clears `told` too, so report has no end to tell and never follows the null bodies.
    if (touch.bodies[0] == &body || touch.bodies[1] == &body) touch = {.current = false};
  }
}

void ContactLog::tell(Touch& touch, int side, bool begun) {
  if (touch.told[side] == begun) return;
  // Set before the call, so a listener that disables a body cannot set off the same news again.
  touch.told[side] = begun;

  const Contact contact{.other = touch.bodies[1 - side]->listener(),
                        .sensor = touch.sensor,
                        .normal = side == 0 ? touch.normal : -touch.normal};
  ContactListener& listener = touch.bodies[side]->listener();
  if (begun) {
    listener.handleBeginContact(contact);
  } else {
    listener.handleEndContact(contact);
  }
}

}  // namespace engine
