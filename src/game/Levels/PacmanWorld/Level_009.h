// Back in the first maze: medium ghosts three seconds apart, then big ones.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"

namespace game::Levels::PacmanWorld {

// Sends two waves on the same three-second beat, first medium ghosts and then big ones, mixing
// soldiers with armoured cells. Both have eight cells, plus four on hard.
class Level_009 final : public PacmanGameState {
 public:
  Level_009() : PacmanGameState({.levelNum = 9, .cantCels = 8, .cantCamadas = 1, .extraCels = 4}) {
    bgExtra = "4";
    // The change starts from bg4, in step with the "4" set above.
    introduceBg("bg4", "bg1", SHORT_BG_CHANGE_DURATION);
  }

 private:
  void createCels() override {
    // The eight common cells fall from 0s to 21s, and the hard ones carry on from 24s to 33s. They
    // match cantCels and extraCels, so keep both in step with this list.
    send(every(3s, {medium(right, 0.2).armored(), medium(left, 0.8).soldier(), medium(right, 0.7).soldier(),
                    medium(left, 0.3).armored(), medium(right, 0.1).armored(), medium(right, 0.9).soldier(),
                    medium(left, 0.4).soldier(), medium(left, 0.6).armored(),
                    medium(right, 0.5).armored().onHard(), medium(right, 0.5).soldier().onHard(),
                    medium(left, 0.5).soldier().onHard(), medium(left, 0.4).armored().onHard()})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int /*wave*/) override {
    // The one cell with a set drop is sixth, so it comes 15s into the wave.
    send(every(
        3s, {big(right, 0.3).armored(), big(left, 0.7).armored(), big(right, 0.5).soldier(),
             big(left, 0.5).soldier(), big(right, 0.1).armored(),
             big(right, 0.9).soldier().dropping(Drop::any), big(left, 0.4).soldier(),
             big(left, 0.6).armored(), big(right, 0.2).armored().onHard(), big(right, 0.8).soldier().onHard(),
             big(left, 0.5).soldier().onHard(), big(left, 0.4).armored().onHard()}));
  }
};

}  // namespace game::Levels::PacmanWorld
