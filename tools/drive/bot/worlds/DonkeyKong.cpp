// Girder Heights: the bot foresees the arcs of the fire and the quickening fall of the barrels, and keeps
// clear of the floor that a keg is about to set alight.
#include "drive/bot/WorldRules.h"
#include "game/States/GameStates/DonkeyKongGameState.h"

namespace drive {
namespace {

using namespace game;

void foresee(const DonkeyKongFire& fire, Thing& thing) {
  thing.danger = fire.onGround() ? 0 : Danger::HURTS;
  DonkeyKongFire::Flight flight = fire.flight();
  for (int frame = 1; frame < FORESIGHT; ++frame) {
    thing.path[frame] = thing.path[frame - 1] + flight.advance();
    if (thing.path[frame].y >= DonkeyKongFire::GROUND_Y) thing.until = std::min(thing.until, frame);
  }
}

void foresee(const DonkeyKongWoodBarrel& barrel, Thing& thing) {
  thing.moveBy({});
  if (barrel.exploded()) {
    thing.danger = barrel.hurts ? Danger::HURTS : 0;
    return;
  }
  thing.target = Worth::TRIFLE;
  DonkeyKongWoodBarrel::Descent descent = barrel.descent();
  for (int frame = 1; frame < FORESIGHT; ++frame) {
    thing.path[frame].y = thing.path[frame - 1].y + descent.advance();
    if (thing.path[frame].y > DonkeyKongWoodBarrel::BURST_Y) thing.until = std::min(thing.until, frame);
  }
}

class DonkeyKongRules final : public WorldRules {
  void read(const GameState& /*level*/, Scene& scene) override {
    std::vector<std::pair<double, int>> kegs;  // Where and when each will land.
    scene.forEach<DonkeyKongFire>([](const DonkeyKongFire& fire, Thing& thing) { foresee(fire, thing); });
    scene.forEach<DonkeyKongWoodBarrel>([&](const DonkeyKongWoodBarrel& barrel, Thing& thing) {
      foresee(barrel, thing);
      if (barrel.kind() == BarrelKind::tnt && !barrel.exploded()) kegs.emplace_back(barrel.x, thing.until);
    });
    for (const auto& [x, landing] : kegs) {
      Thing& embers = scene.addZone(x, DonkeyKongEmbers::WIDTH);
      embers.danger = Danger::HURTS;
      embers.from = landing;
    }
  }
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfDonkeyKong() { return std::make_unique<DonkeyKongRules>(); }

}  // namespace drive
