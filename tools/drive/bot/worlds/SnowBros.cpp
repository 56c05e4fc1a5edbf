// On snow the hero slides on when he lets go, and a broken snowball lets its cell out where it burst.
#include <cmath>

#include "drive/bot/WorldRules.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Tobrino.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

class SnowBrosRules final : public WorldRules {
 public:
  void read(const game::GameState& level, Scene& scene) override {
    // The eyes pass over dying cells, but the cell of a bursting snowball comes out there in a moment.
    level.forEachCell([&](game::Clonocelula& cell) {
      if (!cell.isDead() || !cell.nevada()) return;
      const double width = cell.width();
      const double height = cell.height();
      Thing& thing = scene.add({cell.x - width / 2, cell.y - height / 2, width, height}, &cell);
      thing.danger = Danger::HURTS;
    });
  }
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfSnowBros() { return std::make_unique<SnowBrosRules>(); }

}  // namespace drive
