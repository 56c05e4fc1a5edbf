// The small dragon of a broken jar, and the one flame that it breathes before it vanishes.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class KunfuMasterGameState;

// A hazard that stands where it appears and lives through three clips. It hurts until the last one starts.
class DojoApparition : public WorldEnemy {
 public:
  struct Params {
    Vec2 at;
    bool facingRight = false;
  };

  void initialize(const Params& params);
  void update(Seconds timeDelta) final { anim.update(timeDelta); }

 protected:
  struct Clips {
    std::string_view in, main, out;
  };

  DojoApparition(GameState& level, std::string objectName, int layer, Vec2 size, Categories collisionGroup,
                 const Clips& clips);

  virtual void arrived() {}
  virtual void leaving() {}

  ActorAnimation anim;

 private:
  void animationOver(std::string_view clip);

  const Clips clips_;
};

class KunfuMasterDragon final : public DojoApparition {
 public:
  explicit KunfuMasterDragon(KunfuMasterGameState& level);

 private:
  void arrived() override;
  void leaving() override;

  KunfuMasterGameState& dojo_;
};

class KunfuMasterDragonFire final : public DojoApparition {
 public:
  explicit KunfuMasterDragonFire(GameState& level);
};

}  // namespace game
