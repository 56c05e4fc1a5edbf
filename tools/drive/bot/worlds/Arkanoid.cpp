// Brick Orbit: capsules are not worth a detour, and figures zigzag.
#include "drive/bot/WorldRules.h"
#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidFigure.h"
#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidPill.h"

namespace drive {
namespace {

using namespace game;

class ArkanoidRules final : public WorldRules {
  void read(const GameState& /*level*/, Scene& scene) override {
    // With both at 0 the planner neither avoids a pill nor goes after it.
    scene.forEach<ArkanoidPill>([](ArkanoidPill&, Thing& thing) { thing.danger = thing.prize = 0; });
    scene.forEach<ArkanoidFigure>([](ArkanoidFigure& figure, Thing& thing) {
      ArkanoidFigure::Course course = figure.course();
      // Each place is stepped from the one before, so the frames must be filled in rising order;
      // path[0] stays as the scene gave it.
      for (int frame = 1; frame < FORESIGHT; ++frame) thing.path[frame] = course.step(thing.path[frame - 1]);
    });
  }
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfArkanoid() { return std::make_unique<ArkanoidRules>(); }

}  // namespace drive
