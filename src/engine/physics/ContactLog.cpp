#include "engine/physics/ContactLog.h"

#include <algorithm>

#include "engine/physics/Body.h"

namespace engine {

void ContactLog::beginStep() {
  std::erase_if(touches_, [](const Touch& touch) { return !touch.current; });
  for (Touch& touch : touches_) touch.current = false;
}

void ContactLog::record(Body& first, Body& second, bool sensor, Vec2 normal) {
  const std::array bodies{&first, &second};
  const auto known = std::ranges::find_if(
      touches_, [&](const Touch& touch) { return touch.bodies == bodies && touch.sensor == sensor; });
  if (known == touches_.end()) {
    touches_.push_back({.bodies = bodies, .sensor = sensor, .normal = normal});
  } else {
    known->current = true;
  }
}

void ContactLog::report() {
  for (const bool begun : {false, true}) {
    for (Touch& touch : touches_) {
      for (const int side : {0, 1}) {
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
    if (touch.bodies[0] == &body || touch.bodies[1] == &body) touch = {.current = false};
  }
}

void ContactLog::tell(Touch& touch, int side, bool begun) {
  if (touch.told[side] == begun) return;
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
