// All that the bot knows when it plans a move. Distances are in units of the arena.
#pragma once

#include <vector>

#include "drive/bot/Thing.h"

namespace drive {

// A body's velocity times this is its stride in a frame.
inline constexpr double PHYSICS_STEP = 1.0 / 40;

struct Scene {
  // Every cell, hazard and item that the hero or his shots can meet. A compound body is one for each box.
  std::vector<Thing> things;

  engine::Rect hero;  // Where he will be when the next input takes effect.
  double left = 0;    // How far his middle can go before a wall or an obstacle stops him.
  double right = 0;
  double lap = 0;      // The way round an arena that wraps sideways, else 0.
  double home = 0;     // Where he waits when nothing else matters.
  int safeFor = 0;     // Frames for which nothing can hurt him.
  double caution = 1;  // Scales every danger.
  bool mayDash = true;
  bool mayShoot = true;

  // Adds a box that stands still, and as yet means nothing. The reference lasts until the next is added.
  Thing& add(const engine::Rect& box, engine::GameObject* object = nullptr) {
    Thing& thing = things.emplace_back();
    thing.object = object;
    thing.size = {box.width, box.height};
    thing.path.fill(box.center());
    return thing;
  }

  // A stretch of the hero's way, to keep out of or to go to: scene.addZone(100, 60).danger = Danger::HURTS.
  Thing& addZone(double middleX, double width) {
    return add({middleX - width / 2, hero.y, width, hero.height});
  }

  // Visits the things whose object is a T: scene.forEach<Jar>([](Jar& jar, Thing& thing) {...}).
  // The visitor must add none.
  template <class T, class Visitor>
  void forEach(Visitor visit) {
    for (Thing& thing : things) {
      if (T* object = thing.as<T>()) visit(*object, thing);
    }
  }
};

}  // namespace drive
