// A smiling face of yellow bricks, big cells, and three spitters to finish.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

// The four regular cells match cantCels = 4, and the two that come only on hard match extraCels =
// 2, so change a wave and its count together.
class Level_008 final : public ArkanoidGameState {
 public:
  Level_008() : ArkanoidGameState({.levelNum = 8, .cantCels = 4, .cantCamadas = 1, .extraCels = 2}) {
    bgExtra = "3";
  }

 private:
  void createPlatforms() override {
    // clang-format off
    buildWall(60, {
        ".....2.....",
        "....222....",
        "...22222...",
        "...22222...",
        "..2222222..",
        "..2.222.2..",
        "..2.222.2..",
        "..2222222..",
        "..2222222..",
        "..2222222..",
        "..2222222..",
        "..2.....2..",
        "..22...22..",
        "...22.22...",
        "...22222...",
        "....222....",
        ".....2.....",
    });
    // clang-format on
  }

  void createCels() override {
    // Both runs keep a 5 s step. Four cells take up 20 s, so the hard soldiers, shifted by 20 s,
    // carry on the same beat. SECS_TO_CELLS then moves the whole wave without changing its inner
    // spacing.
    const Wave wave{every(5s, {big(left, 0.5), big(right, 0.6), big(left, 0.4), big(right, 0.5)}),
                    every(5s, {big(left, 0.8).soldier().dropping(Drop::any),
                               big(right, 0.2).soldier().dropping(Drop::any)})
                        .after(20s)
                        .onHard()};
    send(wave.after(Constants::SECS_TO_CELLS));
  }

  // One spitter enters at each listed fraction.
  void crearNuevaCamada(int /*wave*/) override { send(across(spitter(left), {0.58, 0.74, 0.90})); }
};

}  // namespace game::Levels::ArkanoidWorld
