// A platform that shots break: a brick, which also wears out under the cells, or a plank.
#pragma once

#include "engine/core/Signal.h"
#include "game/GameElements/Platforms/Platform_Normal.h"

namespace game {

class Platform_Breakable final : public Platform_Normal {
 public:
  Platform_Breakable(GameState& level, const PlatformParams& params);

  void handleBeginContact(const Contact& contact) override;
  void handleEndContact(const Contact& contact) override;

  // With its middle, when a broken brick releases a capsule.
  Signal<Vec2> onCapsule;

 private:
  [[nodiscard]] bool isBrick() const;
  void takeHit(bool byShot);
  void playBreakSound() const;

  int brokenState_ = 0;  // Hits taken.
};

}  // namespace game
