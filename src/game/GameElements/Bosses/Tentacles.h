// The pair of tentacles under the giant and the pendulum, which sway out of step.
#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/FirstShown.h"

namespace game {

class Tentacles : public Sprite {
 public:
  struct Layout {
    double leftX;  // The left edge of each, and the top of both.
    double rightX;
    double top;
    int frameOffset;  // How far the right one's sway is ahead.
  };

  Tentacles(std::string_view boss, const Layout& layout);

  // The right one, which is made at its sway's offset.
  [[nodiscard]] static FirstShown firstShown(std::string_view boss, const Layout& layout);

  void sway();
  void jerk();
  void update(Seconds timeDelta);

 private:
  const std::string swayClip_;
  const std::string hitClip_;
  const int frameOffset_;
  ActorAnimation& left_;
  ActorAnimation& right_;
};

}  // namespace game
