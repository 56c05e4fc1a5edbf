// A wall that only cells heed parts a mother from her guards.
#pragma once

#include "game/GameElements/Platforms/Platform_Normal.h"
#include "game/Main.h"
#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

using namespace waves;
using namespace Constants;

// Opens with a scripted change of background and a talk, then sends a mother with four guards, and
// the same again from other places as an extra wave. The opening is a chain of callbacks: the
// background change leads to changeEnded, that to createFirstChat, and that to
// createFirstClonocells. Each link starts the next, so dropping one leaves the first wave
// uncalled.
class Level_007 final : public DonkeyKongGameState {
 public:
  Level_007() : DonkeyKongGameState({.levelNum = 7, .cantCels = 5, .extraCamadas = 1}) {
    bgExtra = "2";
    scriptIntro();
    atIntroFrame(TIME_TO_BG_CHANGE, [this] {
      changeToBg(
          "bg2", "bg3", [this] { changeEnded(); }, OnClock::global);
    });
  }

 private:
  void changeEnded() {
    clock(OnClock::global).delayCall(*this, TIME_TO_CHAT_AFTER_BG, [this] { createFirstChat(); });
  }

  void createFirstChat() {
    say({"donkeykong_7_01"}, [this] { createFirstClonocells(); });
  }

  void createPlatforms() override {
    girders({0, 440}, 150, 0s);
    // Counting from 1 leaves out 0 and 440, where the girders already stand.
    for (int c = 1; c <= 5; ++c) breakables({40.0 * c, 440 - 40.0 * c}, 150, c * PLATFORM_SPEED);
    oilBarrel(20, 150, right, 0.85s);
    oilBarrel(460, 150, left, 0.85s);
    for (int j = 0; j <= 7; ++j) {
      // Eight upright pieces, 40 apart from y = -30 to y = 250, make one unbroken wall at x = 240.
      const PlatformParams upright{.x = 240, .y = 40.0 * j - 30, .horizontal = false, .centered = true};
      add<Platform_Normal>(*this, upright).pop(j * PLATFORM_SPEED);
    }
  }

  // All four start from the same place by turns of direction, the last 18s after the first. The
  // rank is laid over the whole wave at once.
  static Wave guards(double at, Rank rank) {
    return every(6s, {big(left, at), big(right, at), big(left, at), big(right, at)}).ranked(rank);
  }

  void createCels() override {
    send(together({mother(right, 0.2), guards(0.8, Main::hard ? Rank::soldier : Rank::captain)}).after(2.4s));
  }

  void crearNuevaCamada(int /*wave*/) override { send({mother(left, 0.7), guards(0.3, Rank::captain)}); }
};

}  // namespace game::Levels::DonkeyKongWorld
