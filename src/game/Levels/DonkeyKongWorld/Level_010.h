// The finale: Trevor hammers every kind of cell out of two barrels, a pair at a time, and stamps barrels
// down.
#pragma once

#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongClonoBarrel.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongGorilla.h"
#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game::Levels::DonkeyKongWorld {

class Level_010 final : public DonkeyKongGameState {
 public:
  Level_010();

 private:
  void createPlatforms() override;
  void crearNuevaCamada(int wave) override;
  void makeSpecialThingsWhenLose() override;

  void changeEnded();
  void addGorilla();
  void onMonkeyAction(GorillaAction action);
  void land();
  void createFirstChat();
  void activateGorilla();
  void release();
  void createClonosFromBarrels(CellKind kind, Rank rank);
  void stamp();
  void quake(Seconds duration, double intensity, Callback then = {});

  Ref<DonkeyKongGorilla> gorilla_;
  std::array<Ref<DonkeyKongClonoBarrel>, 2> clonoBarrels_;
  Owner opening_;               // Holds the wait between the gorilla's landing and his first move.
  std::size_t iterations_ = 0;  // Releases made.
};

}  // namespace game::Levels::DonkeyKongWorld
