// A jar will fall straight down and leave a dragon there, and the big dragon burns the half that it faces.
#include "drive/bot/WorldRules.h"
#include "game/Levels/KunfuMasterWorld/Level_010.h"

namespace drive {
namespace {

using Finale = game::Levels::KunfuMasterWorld::Level_010;

constexpr double DRAGON_REACH = 100;  // The width of a small dragon with its flame, whichever way it turns.
constexpr double JAR_LOW = 100;       // Below this a jar is too fast to be shot on purpose.

class KunfuMasterRules final : public WorldRules {
 public:
  void read(const game::GameState& level, Scene& scene) override {
    std::vector<double> landings;
    scene.forEach<game::KunfuMasterJar>([&](const game::KunfuMasterJar& jar, Thing& /*thing*/) {
      if (jar.y > JAR_LOW) landings.push_back(jar.x);
    });
    for (const double x : landings) {
      Thing& zone = scene.addZone(x, DRAGON_REACH);
      zone.danger = Danger::HURTS;
      zone.from = 20;
    }
    if (const auto* finale = dynamic_cast<const Finale*>(&level)) mindTheFire(*finale, scene);
  }

 private:
  static void mindTheFire(const Finale& finale, Scene& scene) {
    const game::KunfuMasterBigDragon& dragon = finale.bigDragon();
    if (dragon.state() != game::KunfuMasterBigDragon::Mode::fire && !finale.burningSide()) return;
    scene.addZone(dragon.facingRight() ? 360 : 120, 240).danger = Danger::HURTS;
    scene.home = dragon.facingRight() ? 180 : 300;
  }
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfKunfuMaster() { return std::make_unique<KunfuMasterRules>(); }

}  // namespace drive
