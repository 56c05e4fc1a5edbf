// Six pillars, each with a brick of steel, and shafts between them for the cells to fall down.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

// The level opens with one wave from createCels, and further waves come through crearNuevaCamada,
// picked by their index.
class Level_003 final : public ArkanoidGameState {
 public:
  // The 12 cells are those of createCels alone. The further waves are counted apart: case 0 is the
  // regular one and case 1 the extra.
  Level_003() : ArkanoidGameState({.levelNum = 3, .cantCels = 12, .cantCamadas = 1, .extraCamadas = 1}) {}

 private:
  // The pillars stand in the even columns and the five odd ones stay empty from top to bottom.
  // Each pillar has its steel at one height: the outer two at the top, the inner two in the sixth
  // line, the others at the foot.
  void createPlatforms() override {
    // clang-format off
    buildWall(90, {
        "#.0.2.4.1.#",
        "3.0.2.4.1.3",
        "3.0.2.4.1.3",
        "3.0.2.4.1.3",
        "3.0.2.4.1.3",
        "3.0.#.#.1.3",
        "3.0.2.4.1.3",
        "3.0.2.4.1.3",
        "3.0.2.4.1.3",
        "3.0.2.4.1.3",
        "3.0.2.4.1.3",
        "3.#.2.4.#.3",
    });
    // clang-format on
  }

  void createCels() override {
    send(every(2s, {medium(right, 0.4), medium(right, 0.05), big(left, 0.29), big(left, 0.2),
                    medium(right, 0.48), medium(right, 0.15), big(left, 0.74), big(left, 0.67),
                    medium(right, 0.05), big(left, 0.2), medium(right, 0.15), big(left, 0.67)})
             .after(Constants::SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    // An index without a case sends nothing.
    switch (wave) {
      case 0:
        return send(every(2s, {medium(right, 0.4), big(left, 0.29), medium(right, 0.48), big(left, 0.74),
                               big(right, 0.4), big(left, 0.29), big(right, 0.24), big(left, 0.82),
                               big(right, 0.16), big(left, 0.78), big(right, 0.61), big(left, 0.43)}));
      case 1: return send({big(right, 0.36), big(left, 0.56)});
    }
  }
};

}  // namespace game::Levels::ArkanoidWorld
