// The finale: Trevor brings the sky down, and the boss follows it.
#pragma once

#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongGorilla.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisClonoBoss.h"
#include "game/Levels/TetrisWorld/Script.h"

namespace game {
// Holds the state that the finale's steps share between callbacks. The overrides are the points
// where the base state hands over control, and the private methods are the links of the chain that
// runs from the background change to the fireworks.
class TetrisBossBrokenFloor;
}

namespace game::Levels::TetrisWorld {

class Level_010 final : public TetrisGameState {
 public:
  Level_010();

  void initialize() override;

 private:
  void createBorders() override;
  void createCels() override;
  void crearNuevaCamada(int wave) override;
  void updateWorld() override;
  Drop modifySelectedPowerUp(Drop id) override;
  void makeSpecialThingsWhenLose() override;
  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
  [[nodiscard]] bool drawFloorThings() const override { return false; }

  void changeBgX();
  // Calls then in either case, so a step that follows a chat belongs in the callback.
  void sayUnlessRetrying(const Lines& lines, double chatY, Callback then);

  void startChat();
  void addMiniMonkey();
  void addGorila();
  void onMonkeyAction(GorillaAction beat);
  void quake(std::size_t stage);
  void rumble(Seconds duration, double intensity, Callback then = {});

  void addBossTetris();
  void dropBossTetris(TetrisClonoBoss::Impact impact);
  void dislodgePieces(int lanes);
  void addFireworks();

  // Both stay empty until their character enters, so code that can run earlier must test them
  // first, as makeSpecialThingsWhenLose does.
  Ref<DonkeyKongGorilla> gorilla_;
  Ref<TetrisClonoBoss> clonoTetris_;
  // These and blackness_ are set in initialize and are null before it.
  TetrisBossBrokenFloor* crater_ = nullptr;
  TetrisBossBrokenFloor* rubble_ = nullptr;
  TetrisBossBrokenFloor* dust_ = nullptr;
  Quad* blackness_ = nullptr;
  bool createLastChat_ = false;  // The boss is dead, and the ending has yet to start.
};

}  // namespace game::Levels::TetrisWorld
