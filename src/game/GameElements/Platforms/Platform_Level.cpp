/*
 * Builds a fixed, invisible border whose collision filter is looked up from its role name, which
 * also becomes the object's name.
 */
#include "game/GameElements/Platforms/Platform_Level.h"

#include "game/GameElements/Categories.h"

namespace game {
namespace {

Filter filterOf(std::string_view role) {
  using namespace Category;
  if (role == "LevelCels") return {.collisionGroup = LevelCels, .collisionMask = ~GoodGuys};
  if (role == "TobrinoFloor") return {.collisionGroup = Level, .collisionMask = GoodGuys | Items | Obstacles};
  if (role == "BallRoof") return {.collisionGroup = Level, .collisionMask = Ball};
  if (role == "roof") return {.collisionGroup = Level, .collisionMask = ~Tetris};
  // Reached by "wall" and by any name not listed above, so a misspelt role gives a border that
  // stops everything.
  return {.collisionGroup = Level, .collisionMask = ALL_CATEGORIES};
}

}  // namespace

Platform_Level::Platform_Level(State& level, const std::string& role, Vec2 center, double width,
                               double height)
    : PlatformJ(level, role, center, {width, height}, filterOf(role)) {}

}  // namespace game
