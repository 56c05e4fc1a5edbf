// Into the jungle: the runner comes from the right, the cone erupts for the first time, and its lava cell
// carries the first charge of the blaster.
#pragma once

#include "engine/core/Juggler.h"
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoyScenery.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/WonderBoyGameState.h"

namespace game::Levels::WonderBoyWorld {

using namespace waves;
using namespace Constants;

class Level_004 final : public WonderBoyGameState {
 public:
  Level_004() : WonderBoyGameState({.levelNum = 4, .cantCels = 2, .cantCamadas = 3}) {
    plantsSpecialItem = true;
    introduceScene("bg1", "bg2", [this] { changeEnded(); });
  }

  void initialize() override {
    WonderBoyGameState::initialize();
    woodSign->visible = false;
    wonderBoy->startOn(false);
  }

  // The item takes a third place in the quota, so the wave waits until it has been picked up.
  void createVolcanica() {
    const bool withItem = !GameData::getInstance().charge1Unlocked;
    if (withItem) heldInQuota = Drop::charge1Unlocked;
    send(quota(withItem ? 3 : 2),
         {lava(right, 0.4).after(2s).dropping(withItem ? Drop::charge1Unlocked : Drop::random),
          medium(left, 0.4).after(2s)});
  }

  void createPowerUp(Vec2 at, Drop id) override {
    if (id == Drop::charge1Unlocked) return createSpecialItem(at, id);
    WonderBoyGameState::createPowerUp(at, Drop::random);
  }

 private:
  void changeEnded() {
    woodSign->visible = true;
    globalJuggler().delayCall(*this, TIME_TO_CHAT_AFTER_BG, [this] { createFirstChat(); });
  }

  void createFirstChat() {
    say({"wonderboy_4_01", "wonderboy_4_02"}, [this] { createFirstClonocells(); });
  }

  void createCels() override { send(every(3s, {big(left, 0.4), big(right, 0.6)}).after(SECS_TO_CELLS)); }

  void crearNuevaCamada(int wave) override {
    switch (wave) {
      case 0: erupt(); return createVolcanica();
      case 1:
        return send(
            every(3s, {medium(left, 0.56), medium(left, 0.62), medium(left, 0.78), medium(left, 0.84)}));
      case 2:
        erupt();
        return send(
            together({lava(right, 0.5), medium(right, 0.6), medium(left, 0.5), big(left, 0.4)}).after(2s));
    }
  }

  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
};

}  // namespace game::Levels::WonderBoyWorld
