// The machine goes retro twice, and drops bars with one gap each.
#pragma once

#include "game/Levels/TetrisWorld/Script.h"

namespace game::Levels::TetrisWorld {

// Switches between the retro and the normal background, starting each wave's content from the
// callback of the change so that nothing appears over the wrong picture. Wave 1 chains further:
// background, one second, chat, then reward.
class Level_002 final : public TetrisGameState {
 public:
  Level_002()
      : TetrisGameState(
            {.levelNum = 2, .cantCels = 12, .cantCamadas = 4, .tobrinoStartingX = 72, .extraCels = 3}) {}

 private:
  void createCels() override {
    send(across(small(right), {0.1, 0.15, 0.2, 0.25, 0.3, 0.35}, 0.05s).after(SECS_TO_CELLS + 0.1s));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return changeOldBg([this] { after(2s, [this] { createBars(Rain::grey_gardens1); }); });
      case 1:
        return returnOldBg([this] { after(1s, [this] { say({"tetris_2_01"}, [this] { reward(); }); }); });
      case 2: return changeOldBg([this] { createBars(Rain::grey_gardens2); });
      case 3: return returnOldBg([this] { send(big(right, 0.1)); });
    }
  }

  void reward() {
    addDancersDelayed(Doors::right, 1s);
    // The 1s repeats the dancers' own delay, so the cell keeps its distance from the dance; change
    // both together.
    send(medium(left, 0.5).after(1s + CEL_TIME_AFTER_DANCE).dropping(Drop::any));
  }
};

}  // namespace game::Levels::TetrisWorld
