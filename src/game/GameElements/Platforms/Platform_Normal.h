// A platform in the air, in the style of its world. Only cells stand on it.
#pragma once

#include <optional>

#include "engine/display/Image.h"
#include "game/GameElements/Platforms/PlatformJ.h"

namespace game {

class GameState;

struct PlatformParams {
  double x = 0;  // Its left edge, or its middle if `centered`. Both coordinates are cut to whole units.
  double y = 0;  // Its middle.
  bool horizontal = true;
  bool centered = false;
  std::optional<int> imageN;  // Which of the world's pictures; without it, any.
};

class Platform_Normal : public PlatformJ {
 public:
  Platform_Normal(GameState& level, const PlatformParams& params) : Platform_Normal(level, params, false) {}

  // Makes it appear, this long after the level's platforms begin to. It is solid before that.
  void pop(Seconds delay);

 protected:
  Platform_Normal(GameState& level, const PlatformParams& params, bool breakable);

  GameState& gameState;
  std::string imgName;
  Image image;
  bool popped = false;
};

}  // namespace game
