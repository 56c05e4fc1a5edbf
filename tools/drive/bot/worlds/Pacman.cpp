// Neon Maze: a pill is worth a detour only while ghosts that no shot can hurt are about, so that none is
// wasted on an empty arena. In the finale the green ghost bites, and the blue one is to be caught.
#include <cmath>
#include <optional>

#include "drive/bot/WorldRules.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Tobrino.h"
#include "game/Levels/PacmanWorld/Level_010.h"

namespace drive {
namespace {

using namespace game;
using Finale = Levels::PacmanWorld::Level_010;

constexpr double BITE_MARGIN = 14;  // It turns and lunges quicker than the hero can react.
constexpr double TURN_MARGIN = 30;

class PacmanRules final : public WorldRules {
 public:
  void read(const GameState& level, Scene& scene) override {
    bool shielded = false;  // Ghosts that only a pill lets him hurt.
    bool pilled = false;
    level.forEachCell([&](const Clonocelula& cell) {
      if (cell.isDead() || !cell.isOnSight()) return;
      shielded = shielded || cell.shrugsOffHits();
      pilled = pilled || cell.pillOn();
    });
    const double pillWorth = shielded ? Worth::VITAL : pilled && level.cellsFlickering ? Worth::GOOD : 0;
    scene.forEach<PacmanPill>([&](const PacmanPill& pill, Thing& thing) {
      if (thing.prize > 0) thing.prize = pill.levelX() ? Worth::VITAL : pillWorth;
    });
    if (const auto* finale = dynamic_cast<const Finale*>(&level)) mindTheGhost(*finale, scene);
  }

 private:
  static void mindTheGhost(const Finale& finale, Scene& scene) {
    PacmanGhost* ghost = finale.ghost();
    if (!ghost || !ghost->visible || ghost->caught()) return;
    const double width = PacmanGhost::WIDTH + (ghost->azulado() ? 0 : 2 * BITE_MARGIN);
    Thing& thing = scene.add(
        {ghost->x - width / 2, ghost->y - PacmanGhost::HEIGHT / 2, width, PacmanGhost::HEIGHT}, ghost);
    thing.moveBy({ghost->stride(), 0});
    if (!ghost->azulado()) {
      thing.danger = ghost->eating() ? Danger::WARY : Danger::HURTS;
    } else if (finale.hero().invulnerabilityOn()) {
      thing.prize = Worth::VITAL;
    }
  }

  // The blue ghost flees a little slower than he runs, so he runs after it by the shorter way round.
  bool takeOver(const GameState& level, Controls& controls) override {
    const auto* finale = dynamic_cast<const Finale*>(&level);
    const PacmanGhost* ghost = finale ? finale->ghost() : nullptr;
    if (!ghost || !ghost->azulado() || ghost->caught() || !finale->hero().invulnerabilityOn()) return false;
    const double ahead = ghost->x - finale->hero().x;
    const double shorter = std::abs(ahead) > Constants::STAGE_WIDTH_HALF ? -ahead : ahead;
    // Across the ring from it, either way will do: he keeps to the one he took.
    if (Constants::STAGE_WIDTH_HALF - std::abs(ahead) > TURN_MARGIN || !chaseRight_)
      chaseRight_ = shorter > 0;
    controls.hold(*chaseRight_ ? engine::Action::right : engine::Action::left);
    return true;
  }

  std::optional<bool> chaseRight_;
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfPacman() { return std::make_unique<PacmanRules>(); }

}  // namespace drive
