// Volcano Isle: the bot foresees the arc of every axe, keeps out of the strip behind a runner where fresh
// axes come down, makes for the middle when the cone rumbles, since its lava cells come down there, and
// waits in the middle while the duel's runners walk in and face each other.
#include "drive/bot/WorldRules.h"
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoyScenery.h"
#include "game/Levels/WonderBoyWorld/Level_010.h"

namespace drive {
namespace {

using namespace game;
using Finale = Levels::WonderBoyWorld::Level_010;

constexpr double TRAIL_NEAR = 40;  // Behind a runner, where his next axe may come down...
constexpr double TRAIL_FAR = 180;  // ...as far as this.
constexpr int TRAIL_FROM = 40;     // Frames before such an axe can reach the floor.

void foresee(const WonderBoyAxe& axe, Thing& thing) {
  thing.danger = Danger::HURTS;
  WonderBoyAxe::Flight flight = axe.flight();
  for (int frame = 1; frame < FORESIGHT; ++frame) {
    thing.path[frame] = thing.path[frame - 1] + flight.advance();
    if (thing.path[frame].y > WonderBoyAxe::GONE_Y) thing.until = std::min(thing.until, frame);
  }
}

void mindTheTrail(const WonderBoy& runner, Scene& scene) {
  const bool running = runner.state == RunnerState::longRun || runner.state == RunnerState::shortRun;
  if (!running || runner.x < 0 || runner.x > Constants::STAGE_WIDTH) return;
  const double behind = runner.facingRight() ? -1 : 1;
  Thing& trail = scene.addZone(runner.x + behind * (TRAIL_NEAR + TRAIL_FAR) / 2, TRAIL_FAR - TRAIL_NEAR);
  trail.danger = Danger::WARY;
  trail.from = TRAIL_FROM;
}

class WonderBoyRules final : public WorldRules {
 public:
  void read(const GameState& level, Scene& scene) override {
    scene.forEach<WonderBoyAxe>([](const WonderBoyAxe& axe, Thing& thing) { foresee(axe, thing); });
    const auto& island = dynamic_cast<const WonderBoyGameState&>(level);
    if (island.boyCreated) mindTheTrail(*island.wonderBoy, scene);
    if (island.eruption().rumbling()) scene.home = Constants::STAGE_WIDTH_HALF;
    if (const auto* finale = dynamic_cast<const Finale*>(&level)) {
      if (finale->boyCreated) mindTheTrail(*finale->adventureBoy, scene);
      if (!finale->fightStarted()) scene.home = Constants::STAGE_WIDTH_HALF;
    }
  }
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfWonderBoy() { return std::make_unique<WonderBoyRules>(); }

}  // namespace drive
