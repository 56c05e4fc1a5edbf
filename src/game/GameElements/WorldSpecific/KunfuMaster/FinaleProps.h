// What shares the finale with the big dragon: its fire, its growl, and its captive.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

// The fire over one half of the floor. Its box hurts nobody: the level burns all that is in that half.
class KunfuMasterBigDragonFire final : public WorldEnemy {
 public:
  KunfuMasterBigDragonFire(GameState& level, Vec2 at);

  void start(bool right);
  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

  // Whether it burns now, and whether on the right.
  Signal<bool, bool> onDamage;

 private:
  void animationOver(std::string_view clip);

  ActorAnimation anim_;
  const double originalX_;
};

// The rings of a growl.
class KunfuMasterBigDragonGrowl final : public GameObject {
 public:
  explicit KunfuMasterBigDragonGrowl(Vec2 at);

  void animate();
  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  ActorAnimation anim_;
};

// Dede, tied up and dangling from the roof.
class KunfuMasterDede final : public GameObject {
 public:
  KunfuMasterDede(GameState& level, double atX);

  void fall();
  void update(Seconds timeDelta) override { figure_.update(timeDelta); }

 private:
  GameState& gameState_;
  ActorAnimation& figure_;
};

}  // namespace game
