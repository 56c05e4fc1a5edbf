// A steel deck keeps the cells away from the paddle, but not what the spitters spit.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

// The opening cells come all at once, and the spitters only with the later waves, in growing
// numbers: one, two, three.
class Level_004 final : public ArkanoidGameState {
 public:
  // The four cells are the opening group. Cases 0 and 1 are the two regular waves, and case 2 is
  // the extra one.
  Level_004() : ArkanoidGameState({.levelNum = 4, .cantCels = 4, .cantCamadas = 2, .extraCamadas = 1}) {
    introduceBg("bg1", "bg2");
  }

 private:
  // The deck is a wall of its own because it pops up column by column, unlike the pillars. It
  // fills all eleven columns, so it has no gap.
  void createPlatforms() override {
    // clang-format off
    buildWall(100, {
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
        "..0..3..1..",
    });
    // clang-format on
    buildWall(210, {"###########"}, Pop::columnByColumn);
  }

  void createCels() override {
    send(together({medium(left, 0.32), medium(left, 0.59), medium(right, 0.41), medium(right, 0.68)})
             .after(Constants::SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      // The spitter is sent from the callback of the dialogue, not along with it.
      case 0: return say({"arkanoid_4_01", "arkanoid_4_02"}, [this] { send(spitter(left, 0.89)); });
      case 1:
        return send({spitter(right, 0.5), spitter(left, 0.5),
                     together({medium(right, 0.5), medium(left, 0.5)}).after(5s)});
      case 2:
        return send({across(spitter(left), {0.58, 0.74, 0.90}),
                     together({medium(right, 0.5), medium(left, 0.5)}).after(5s)});
    }
  }
};

}  // namespace game::Levels::ArkanoidWorld
