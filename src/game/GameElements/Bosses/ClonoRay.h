// The base of the two rays: a flash, then a beam that starts, burns and ends. It is only a picture, whose
// clips set the pace; the damage is a RayCollisionBox's.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class BossGameState;

class ClonoRay : public GameObject {
 public:
  void update(Seconds timeDelta) override;

  // How long the warning still lasts.
  [[nodiscard]] Seconds timeToStrike() const;

 protected:
  // The beam's clips are `clips` and "_start", "_idle" or "_end". It burns for `plays` of the second.
  ClonoRay(BossGameState& level, std::string objectName, Vec2 at, const std::string& clips, int plays);

  // The beam has reached the floor; it has left it; the ray is gone.
  virtual void strike() = 0;
  virtual void cease();
  virtual void finish() = 0;

  BossGameState& level_;
  ActorAnimation& beam_;
  ActorAnimation& flash_;

 private:
  void animationOver(std::string_view clip);

  const std::string clips_;
  int playsLeft_;
  Seconds age_{};
  Seconds warning_;
};

}  // namespace game
