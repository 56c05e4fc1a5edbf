// A wall in the shape of a creature. The cells sweep across it one way, then back.
#pragma once

#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

using namespace waves;

// Two passes of nine cells use the same nine places in opposite order, which makes the sweep and
// its return.
class Level_002 final : public ArkanoidGameState {
 public:
  // Nine cells each way make the 18, and the pair under onHard the 2 extra.
  Level_002() : ArkanoidGameState({.levelNum = 2, .cantCels = 18, .cantCamadas = 1, .extraCels = 2}) {
    introduceAfterWall(2.4s, {"arkanoid_2_01"});
  }

 private:
  // Each line of the picture is written twice, so a figure of 11 by 8 takes sixteen strings.
  // Change both strings of a pair together, or the shape loses its proportions.
  void createPlatforms() override {
    // clang-format off
    buildWall(60, {
        "..?.....?..",
        "..?.....?..",
        "...?...?...",
        "...?...?...",
        "..???????..",
        "..???????..",
        ".??.???.??.",
        ".??.???.??.",
        "???????????",
        "???????????",
        "?.???????.?",
        "?.???????.?",
        "?.?.....?.?",
        "?.?.....?.?",
        "...??.??...",
        "...??.??...",
    });
    // clang-format on
  }

  void createCels() override {
    // The places climb from 0.1 to 0.9 and then fall back. Nine cells at 2 s take 18 s, hence the
    // offsets 18 s and 36 s.
    const Wave wave{
        every(2s, {medium(left, 0.1).soldier(), small(left, 0.2).soldier(), small(left, 0.3).soldier(),
                   big(left, 0.4), small(left, 0.5).soldier(), medium(left, 0.6), medium(left, 0.7).soldier(),
                   small(left, 0.8).soldier(), big(left, 0.9)}),
        every(2s, {small(right, 0.9).soldier(), small(right, 0.8).soldier(), medium(right, 0.7),
                   medium(right, 0.6).soldier(), small(right, 0.5).soldier(), big(right, 0.4),
                   big(right, 0.3), small(right, 0.2).soldier(), medium(right, 0.1)})
            .after(18s),
        every(2s, {big(left, 0.9).soldier(), big(right, 0.1)}).after(36s).onHard()};
    send(wave.after(Constants::SECS_TO_CELLS));
  }
};

}  // namespace game::Levels::ArkanoidWorld
