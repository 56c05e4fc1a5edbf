// Night rain: big and medium cells by turns, with a rain at either end of the beach.
#pragma once

#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

// Builds both of its waves from four big and medium cells six seconds apart and two rains, and
// adds mirrored cells on hard.
class Level_008 final : public WonderBoyGameState {
 public:
  // The opening wave's four cells and two rains make six, and its hard half brings six more.
  Level_008() : WonderBoyGameState({.levelNum = 8, .cantCels = 6, .cantCamadas = 1, .extraCels = 6}) {
    bgExtra = "3";
  }

 private:
  void createCels() override {
    lightningAfter(0.36s);
    const Wave first = every(6s, {big(right, 0.6), medium(left, 0.6), big(left, 0.4), medium(right, 0.4)});
    // Held back 24 s below, which is the four steps of 6 s that the first list takes.
    const Wave again = every(6s, {big(left, 0.6), medium(right, 0.6), big(right, 0.4), medium(left, 0.4)});
    const Wave rains{rain(0.15, LEANS_RIGHT), rain(0.85, LEANS_LEFT).after(12s)};
    send(Wave{first, rains, Wave{again, rains}.after(24s).onHard()}.after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    const Wave soldiers = every(6s, {big(right, 0.4), medium(left, 0.4), big(left, 0.6), medium(right, 0.6)});
    // Shifted by 3 s, half a step, so these cells fall between those of the other list.
    const Wave mirrored = every(6s, {big(left, 0.4), medium(right, 0.4), big(right, 0.6), medium(left, 0.6)});
    send(Wave{soldiers, mirrored.after(3s).onHard(), rain(0.75, LEANS_LEFT),
              rain(0.25, LEANS_RIGHT).after(12s)}
             .ranked(Rank::soldier));
  }
};

}  // namespace game::Levels::WonderBoyWorld
