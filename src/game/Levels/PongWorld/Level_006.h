// Two trios of big soldiers; after Dede's warning, four captains from all sides.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

using namespace waves;
using namespace Constants;

// Sends the trios directly from createCels, but holds the captains back until the dialogue ends,
// when createGeneral runs as its callback.
class Level_006 final : public PongGameState {
 public:
  Level_006() : PongGameState({.levelNum = 6, .cantCels = 6, .cantCamadas = 1}) {}

 private:
  void createCels() override {
    send(Wave{across(big(right).soldier(), {0.5, 0.6, 0.7}),
              across(big(left).soldier(), {0.5, 0.4, 0.3}).after(10s)}
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    // The quota of 6 fitted the two trios; the second wave has four cells, so the number changes
    // before they are sent.
    cantCels = 4;
    say({"pong_6_01"}, [this] { createGeneral(); });
  }

  void createGeneral() {
    send(every(3s, {big(left, 0.95).captain(), big(right, 0.05).captain(), big(right, 0.65).captain(),
                    big(left, 0.35).captain()}));
  }
};

}  // namespace game::Levels::PongWorld
