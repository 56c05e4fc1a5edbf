// What stands in Volcano Isle's scenery: the eruption over the cone, the level's wooden sign, the finale's
// candles. None of it touches anything.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "game/GameElements/ActorAnimation.h"

namespace game {

enum class EruptionPhase : int { start, end };

// The cone blows its top, then smoulders on its last frame until the next eruption.
class WonderBoyEruption final : public GameObject {
 public:
  // By the top left corner of its picture.
  explicit WonderBoyEruption(Vec2 at);

  void start();
  void update(Seconds timeDelta) override { anim_.update(timeDelta); }
  // From the start until the top blows.
  [[nodiscard]] bool rumbling() const { return visible && anim_.currentAnimation() == "eruption_start"; }

  // When the blast has played out, and when the smoke has.
  Signal<EruptionPhase> onChanged;

 private:
  void animationOver(std::string_view clip);

  ActorAnimation anim_;
};

class WonderBoySign final : public GameObject {
 public:
  // By the middle of its foot.
  WonderBoySign(Vec2 at, int level, bool mirrored = false);
};

class WonderBoyCandle final : public GameObject {
 public:
  explicit WonderBoyCandle(Vec2 at, bool mirrored = false);

  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  ActorAnimation anim_;
};

}  // namespace game
