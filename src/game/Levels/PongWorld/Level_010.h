// The finale has no waves: a small cell takes over the right paddle, the hero turns into the left one, and a
// match to 20 goals decides the level while a big cell drops in every 9 s.
#pragma once

#include "game/States/GameStates/PongGameState.h"

namespace game::Levels::PongWorld {

class Level_010 final : public PongGameState {
 public:
  static constexpr int POINTS_TO_WIN = 20;

  Level_010();

  void initialize() override;
  void createPowerUp(Vec2 at, Drop id) override;

  void playerWon();
  void enemieWon();
  void finishGame();

  [[nodiscard]] int scorePerGoal() const { return scorePerGoal_; }

  bool matchStarted = false;

 private:
  void createCels() override { stopTobrino(); }
  void initialAnimEnded() override {}
  void crearNuevaCamada(int /*n*/) override {}
  void pointScored(int side) override;
  void deadHandler(int player) override;

  void stopTobrino();
  void createWeirdCell();
  void colorizeClono();
  void showClonoChat();
  void runTobrino();
  void transformTobrino();
  void colorizeTobrino();
  void showTobrinoChat();
  void delayStartMatch();
  void startMatch();
  void createNewCel();
  void endMatch();

  int scorePerGoal_ = 0;
};

}  // namespace game::Levels::PongWorld
