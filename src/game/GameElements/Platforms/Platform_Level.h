// An unseen border of the arena. Its name decides what it stops: "LevelCels" is the cells' floor,
// "TobrinoFloor" that of heroes and items, and there are "roof", "BallRoof" and "wall".
#pragma once

#include "game/GameElements/Platforms/PlatformJ.h"

namespace game {

class Platform_Level final : public PlatformJ {
 public:
  Platform_Level(State& level, const std::string& role, Vec2 center, double width, double height);
};

}  // namespace game
