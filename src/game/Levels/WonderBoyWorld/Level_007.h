// A storm over the beach: after the first small cells, rains come down on one side while medium cells come
// from the other.
#pragma once

#include "engine/core/Juggler.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

class Level_007 final : public WonderBoyGameState {
 public:
  Level_007() : WonderBoyGameState({.levelNum = 7, .cantCels = 4, .cantCamadas = 2}) {
    bgExtra = "2";
    introduceScene("bg2", "bg3", [this] { changeEnded(); });
  }

  void initialize() override {
    WonderBoyGameState::initialize();
    woodSign->visible = false;
  }

 private:
  static constexpr Seconds LIGHTNING_AFTER_CHANGE = 0.2s;
  static constexpr Seconds THUNDER_PAUSE = 1.3s;

  // Three medium cells from one side, then three from the other, and a rain over each side.
  static Wave storm(const Spawn& first, const Spawn& then, const Spawn& firstRain, const Spawn& thenRain) {
    return {first.after(1.5s),
            first.after(4s),
            first.after(6s),
            then.after(15.5s),
            then.after(18s),
            then.after(20s),
            Wave{first.after(8.5s), then.after(22.5s)}.onHard(),
            firstRain,
            thenRain.after(14s)};
  }

  void changeEnded() {
    woodSign->visible = true;
    globalJuggler().delayCall(*this, LIGHTNING_AFTER_CHANGE, [this] { playRainLightning(); });
    globalJuggler().delayCall(*this, TIME_TO_CHAT_AFTER_BG + THUNDER_PAUSE, [this] { createFirstChat(); });
  }

  void createFirstChat() {
    say({"wonderboy_7_01"}, [this] { createFirstClonocells(); });
  }

  void createCels() override {
    send(every(1.5s, {small(right, 0.55), small(right, 0.75), small(left, 0.45), small(left, 0.25)})
             .after(SECS_TO_CELLS));
  }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: cantCels = 1; return say({"wonderboy_7_02"}, [this] { empezarLluvia(); });
      case 1:
        return send(storm(medium(left, 0.05).soldier(), medium(right, 0.95).soldier(),
                          rain(0.15, LEANS_RIGHT), rain(0.85, LEANS_LEFT)));
    }
  }

  void empezarLluvia() {
    send(storm(medium(right, 0.15), medium(left, 0.85), rain(0.25, LEANS_RIGHT), rain(0.75, LEANS_LEFT)));
  }
};

}  // namespace game::Levels::WonderBoyWorld
