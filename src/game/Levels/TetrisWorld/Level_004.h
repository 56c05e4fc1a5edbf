// Retro from the start: slow pieces that no shot breaks, in threes.
#pragma once

#include "game/Levels/TetrisWorld/Script.h"

namespace game::Levels::TetrisWorld {

// Turns retro during the intro and holds the first cells back until that change is done. Waves 0
// and 2 pair a rain with one cell, wave 1 is a cell alone, and wave 3 restores the background
// before the closing dancers and cell.
class Level_004 final : public TetrisGameState {
 public:
  Level_004() : TetrisGameState({.levelNum = 4, .cantCels = 4, .cantCamadas = 4}) {
    bgExtra = "2";
    scriptIntro();
    atIntroFrame(TIME_TO_BG_CHANGE,
                 [this] { changeOldBg([this] { createFirstClonocells(); }, OnClock::global); });
  }

 private:
  void createCels() override { send(across(small(right), {0.01, 0.61}).after(2.2s)); }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: return sendInRain(medium(left, 0.3));
      case 1: return send(medium(right, 0.5).dropping(Drop::any));
      case 2: return sendInRain(medium(right, 0.5));
      case 3: return returnOldBg([this] { createEnd(); });
    }
  }

  // The rain starts at once and the cell joins it 4s later.
  void sendInRain(const Spawn& cell) {
    createPieceRain(Rain::groups_of_3_retro);
    send(quota(2), cell.after(4s).dropping(Drop::any));
  }

  void createEnd() {
    addDancersDelayed(Doors::right, 1.5s);
    // Comes 2.7s after the dancers, which start at 1.5s.
    send(medium(left, 0.5).after(4.2s).dropping(Drop::any));
  }
};

}  // namespace game::Levels::TetrisWorld
