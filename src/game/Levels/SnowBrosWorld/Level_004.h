// No ledges: an ice cell that may carry the second charge of the shot, then one of every special kind.
#pragma once

#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

using namespace waves;
using namespace Constants;

class Level_004 final : public SnowBrosGameState {
 public:
  Level_004() : SnowBrosGameState({.levelNum = 4, .cantCels = 3, .cantCamadas = 2}) {
    plantsSpecialItem = true;
  }

  // The charge is a special item; whatever else a cell drops is drawn by chance.
  void createPowerUp(Vec2 at, Drop id) override {
    if (id == Drop::charge2Unlocked) return createSpecialItem(at, id);
    SnowBrosGameState::createPowerUp(at, Drop::random);
  }

 private:
  void createCels() override {
    const Wave wave{createHielera(), big(left, 0.9).after(6s), big(right, 0.98).after(12s)};
    send(quota(cantCels), wave.after(SECS_TO_CELLS));
  }

  // While the charge is owed, it holds a place of its own in the quota until its card is closed.
  Wave createHielera() {
    const bool owed = !GameData::getInstance().charge2Unlocked;
    if (owed) {
      ++cantCels;
      heldInQuota = Drop::charge2Unlocked;
    }
    return ice(left, 0.82).dropping(owed ? Drop::charge2Unlocked : Drop::random);
  }

  void crearNuevaCamada(int wave) override {
    if (wave == 1) return finishWithChat({"snowbros_4_01"});
    const auto anywhere = [](CellWord kind, Direction direction) { return kind(direction, rng().next()); };
    send(every(6s,
               {anywhere(ice, left), anywhere(big, right), anywhere(cannon, left), anywhere(cross, right),
                anywhere(spitter, left), anywhere(ice, right), anywhere(cannon, left), anywhere(cross, right),
                anywhere(spitter, left), anywhere(big, right), anywhere(ice, right).onHard(),
                anywhere(cannon, left).onHard(), anywhere(cross, left).onHard(),
                anywhere(spitter, right).onHard(), anywhere(big, left).onHard()}));
  }
};

}  // namespace game::Levels::SnowBrosWorld
