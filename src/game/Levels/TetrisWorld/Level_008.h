// Back at the palace, which breaks and comes down in rows.
#pragma once

#include "game/Levels/TetrisWorld/Script.h"

namespace game::Levels::TetrisWorld {

// Begins with two small cells, then alternates two piece rains with two groups of four cells. The
// first rain is tied to the breaking of the background and starts when that change completes.
class Level_008 final : public TetrisGameState {
 public:
  Level_008() : TetrisGameState({.levelNum = 8, .cantCels = 2, .cantCamadas = 4}) { introduceMove(3, 1); }

 private:
  void createCels() override {
    send(together({small(right, 0.5).soldier(), small(left, 0.5)}).after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        return changeToBg(
            "bg1", "bg1Broken", [this] { createPieceRain(Rain::rows2); }, OnClock::global,
            SHORT_BG_CHANGE_DURATION);
      case 1:
        return send({medium(right, 0.2), medium(right, 0.3), medium(left, 0.8).soldier(),
                     medium(left, 0.7).dropping(Drop::any)});
      case 2: return createPieceRain(Rain::rows4);
      case 3:
        addDancers(Doors::right);
        // The delay sits outside together, so all four big cells wait for the dance and still
        // arrive at the same moment. Just one of them is a soldier.
        return send(together({big(right, 0.5), big(right, 0.1), big(left, 0.5).soldier().dropping(Drop::any),
                              big(left, 0.9)})
                        .after(CEL_TIME_AFTER_DANCE));
    }
  }
};

}  // namespace game::Levels::TetrisWorld
