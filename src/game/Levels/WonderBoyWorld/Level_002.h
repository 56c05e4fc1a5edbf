// Cells in rows that part as they fall, and a last wave of every size at once.
#pragma once

#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

// Sends rows of cells in both directions from the same places, so that each row splits as its
// cells move apart. Later waves use larger cells and greater numbers.
class Level_002 final : public WonderBoyGameState {
 public:
  Level_002() : WonderBoyGameState({.levelNum = 2, .cantCels = 4, .cantCamadas = 3}) {}

 private:
  void createCels() override {
    send(together({medium(right, 0.65), medium(left, 0.5), medium(right, 0.5), medium(left, 0.35)})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      // Both lists name the same three spots, which puts two cells on each, six in all.
      case 0: return send({across(medium(right), {0.7, 0.5, 0.3}), across(medium(left), {0.3, 0.5, 0.7})});
      case 1: return send({across(big(right), {0.65, 0.5}), across(big(left), {0.5, 0.35})});
      case 2:
        // Six cells of mixed sizes come first, and six big ones follow 3s later.
        return send(
            {small(right, 0.6), medium(right, 0.5), big(right, 0.4), small(left, 0.4), medium(left, 0.5),
             big(left, 0.6),
             Wave{across(big(right), {0.6, 0.5, 0.4}), across(big(left), {0.4, 0.5, 0.6})}.after(3s)});
    }
  }
};

}  // namespace game::Levels::WonderBoyWorld
