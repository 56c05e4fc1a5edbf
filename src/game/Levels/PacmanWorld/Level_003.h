// Small ghosts in two lines that cross, after Dede's warning and a glitch to the second maze.
#pragma once

#include "game/Levels/PacmanWorld/Script.h"

namespace game::Levels::PacmanWorld {

// Holds back its first wave behind a talk and a background change, then sends three waves built
// from mirrored lines of small ghosts. The intro callbacks lead to createFirstClonocells, so
// breaking that chain would leave the level without its opening.
class Level_003 final : public PacmanGameState {
 public:
  Level_003() : PacmanGameState({.levelNum = 3, .cantCels = 14, .cantCamadas = 2, .extraCels = 2}) {
    scriptIntro();
    atIntroFrame(TIME_TO_CHAT, [this] { say({"pacman_3_01"}, [this] { changeBgExtra(); }); });
  }

 private:
  void changeBgExtra() {
    changeToBg(
        "bg1", "bg2", [this] { createFirstClonocells(); }, OnClock::global, SHORT_BG_CHANGE_DURATION);
  }

  void createCels() override {
    // The two lines mirror each other around 0.5 and share that place as their third entry. Seven
    // cells each make the 14 of cantCels, and the hard cells are the two of extraCels.
    send(together(
             {across(small(right), {0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70}), small(right, 0.75).onHard(),
              across(small(left), {0.60, 0.55, 0.50, 0.45, 0.40, 0.35, 0.30}), small(left, 0.25).onHard()})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0:
        // Here both lines start at 0.50 and spread apart, while the hard cells stand just across
        // the middle.
        return send(together(
            {small(left, 0.45).onHard(), across(small(left), {0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80}),
             small(right, 0.55).onHard(), across(small(right), {0.50, 0.45, 0.40, 0.35, 0.30, 0.25, 0.20})}));
      case 1:
        return send(together({across(small(right).soldier(), {0.40, 0.45, 0.50, 0.55, 0.60, 0.65}),
                              across(small(left).soldier(), {0.60, 0.55, 0.50, 0.45, 0.40, 0.35})})
                        .after(SECS_TO_CELLS));
    }
  }
};

}  // namespace game::Levels::PacmanWorld
