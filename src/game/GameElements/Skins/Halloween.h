// The decorations that come with the seasonal pyjamas. None of them takes part in play.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

class HalloweenSpiderweb final : public GameObject {
 public:
  HalloweenSpiderweb(Vec2 at, bool mirrored);
};

// Hangs from the top of the screen.
class HalloweenSpider final : public GameObject {
 public:
  HalloweenSpider(Vec2 at, bool mirrored);

  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  ActorAnimation& anim_;
};

// Now and then it crosses the screen.
class HalloweenBat final : public GameObject {
 public:
  explicit HalloweenBat(bool mirrored);

  void update(Seconds timeDelta) override;

 private:
  void rest();

  ActorAnimation& anim_;
  int framesToWait_ = 0;
  double speed_ = 0;
};

// Stands on the floor.
class FloorDecoration : public GameObject {
 protected:
  FloorDecoration(std::string objectName, std::string_view picture, int variants, Vec2 at, bool mirrored);
};

struct HalloweenTomb final : FloorDecoration {
  explicit HalloweenTomb(Vec2 at) : FloorDecoration("halloween_tomb", "tomb", 2, at, false) {}
};

struct HalloweenPumpkin final : FloorDecoration {
  HalloweenPumpkin(Vec2 at, bool mirrored)
      : FloorDecoration("halloween_pumpkin", "pumpkin", 2, at, mirrored) {}
};

struct HalloweenWitchHat final : FloorDecoration {
  HalloweenWitchHat(Vec2 at, bool mirrored)
      : FloorDecoration("halloween_witch_hat", "witch_hat", 1, at, mirrored) {}
};

}  // namespace game
