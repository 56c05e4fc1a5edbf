// The maze's own scenery: a glowing portal in each bottom corner, and a pair of eyes that wander above the
// middle of the arena, looking for the ghost that they belong to.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class PacmanGlow final : public GameObject {
 public:
  // `at` is the bottom corner of the background on that side.
  PacmanGlow(Vec2 at, bool left);

  void update(Seconds timeDelta) override;

 private:
  ActorAnimation light_;
  ActorAnimation portal_;
};

class PacmanGhostEyes final : public GameObject {
 public:
  static constexpr double WALK = 90;  // From one end of the walk to the other.

  explicit PacmanGhostEyes(Vec2 at, bool startInverted = false);

  void update(Seconds timeDelta) override;
  void vanish();
  void spawn();

  [[nodiscard]] bool moving() const { return move_; }

  bool goRight = true;
  double originalX = 0;  // The left end of the walk.
  double vel = 0;        // Pixels a frame at 30 a second.

 private:
  void walk();

  ActorAnimation anim_;
  bool move_ = true;
};

}  // namespace game
