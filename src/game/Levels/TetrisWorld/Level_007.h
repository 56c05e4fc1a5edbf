// Escorted cells, between two retro spells of bars.
#pragma once

#include "game/Levels/TetrisWorld/Script.h"
#include "game/Main.h"

namespace game::Levels::TetrisWorld {

// Alternates escorted cells with retro spells: waves 1 and 3 change the background and drop bars,
// waves 2 and 4 change it back and only then send their cells.
class Level_007 final : public TetrisGameState {
 public:
  Level_007() : TetrisGameState({.levelNum = 7, .cantCels = 3, .cantCamadas = 5}) { bgExtra = "3"; }

 private:
  void createCels() override {
    send(together({small(left, 0.85), medium(left, 0.9), small(left, 0.95)}).after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return send(
            {small(right, 0.15), medium(right, 0.1).soldier().dropping(Drop::any), small(right, 0.05)});
      case 1:
        // Hard moves each spell one rain up, here from grey_gardens1 to grey_gardens2 and in wave
        // 3 from 2 to 3.
        return changeOldBg([this] { createBars(Main::hard ? Rain::grey_gardens2 : Rain::grey_gardens1); });
      case 2: return returnOldBg([this] { createEscorts(); });
      case 3:
        return changeOldBg([this] { createBars(Main::hard ? Rain::grey_gardens3 : Rain::grey_gardens2); });
      case 4: return returnOldBg([this] { createEnd(); });
    }
  }

  void createEscorts() {
    addDancersDelayed(Doors::right, 1.5s);
    const Wave fromTheLeft{small(right, 0.05), medium(right, 0.1).dropping(Drop::any), small(right, 0.15)};
    // In the first trio just the medium cell is a soldier; ranking the whole second trio makes
    // soldiers of all three.
    send({small(left, 0.85), medium(left, 0.9).soldier(), small(left, 0.95),
          fromTheLeft.ranked(Rank::soldier).after(3s).onHard()});
  }

  void createEnd() {
    addDancersDelayed(Doors::right, 1.5s);
    // The 1.5s matches the dancers' delay, so the six cells appear together once the dance is
    // over.
    send(together({big(right, 0.15).soldier().dropping(Drop::any),
                   across(small(right), {0.05, 0.1, 0.15, 0.2, 0.25})})
             .after(1.5s + CEL_TIME_AFTER_DANCE));
  }
};

}  // namespace game::Levels::TetrisWorld
