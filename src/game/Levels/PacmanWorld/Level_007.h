// Ghosts of all three sizes in a stack, then armoured ones from both edges.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"

namespace game::Levels::PacmanWorld {

// Changes the background and plays a talk before the first cells, then sends two stacks and two
// armoured waves. Each intro step starts the next from its own callback: changeBgExtra,
// createFirstChat, createFirstClonocells.
class Level_007 final : public PacmanGameState {
 public:
  Level_007() : PacmanGameState({.levelNum = 7, .cantCels = 6, .cantCamadas = 2}) {
    bgExtra = "3";
    scriptIntro();
    atIntroFrame(TIME_TO_BG_CHANGE, [this] { changeBgExtra(); });
  }

 private:
  void changeBgExtra() {
    changeToBg(
        "bg3", "bg4", [this] { createFirstChat(); }, OnClock::global, SHORT_BG_CHANGE_DURATION);
  }

  void createFirstChat() {
    say({"pacman_7_01"}, [this] { createFirstClonocells(); });
  }

  void createCels() override {
    // The second stack mirrors the first: small moves from 0.6 to 0.4, big from 0.4 to 0.6, and
    // medium stays in the middle. Together they make the six of cantCels.
    send(Wave{together({small(left, 0.6), medium(left, 0.5), big(left, 0.4)}),
              together({small(left, 0.4), medium(left, 0.5), big(left, 0.6)}).after(6s)}
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        // Each pair adds up to 1, as 0.78 and 0.22 do, and the bigger the ghost, the nearer it is
        // to the edge.
        return send(together({small(left, 0.78), small(right, 0.22), medium(left, 0.88), medium(right, 0.12),
                              big(left, 0.98), big(right, 0.02)})
                        .ranked(Rank::armored));
      case 1:
        // Pairs come at 0s and 2s, with a third at 4s on hard.
        return send(every(2s, {together({big(left, 0.75), big(right, 0.25)}),
                               together({big(left, 0.25), big(right, 0.75)}),
                               together({big(left, 0.5), big(right, 0.5)}).onHard()})
                        .ranked(Rank::armored));
    }
  }
};

}  // namespace game::Levels::PacmanWorld
