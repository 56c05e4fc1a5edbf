// The finale: a giant head spits out the cells that fill her while figures rain down. The hero has only to
// outlast both and clear the arena.
#pragma once

#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidHead.h"
#include "game/Levels/ArkanoidWorld/FigureRain.h"
#include "game/States/GameStates/ArkanoidGameState.h"

namespace game::Levels::ArkanoidWorld {

class Level_010 final : public ArkanoidGameState {
 public:
  Level_010();

  void activateArkanoidPill(int player, PillId id) override;

  Ref<ArkanoidHead> head;  // From when she comes in.
  FigureRain rain{*this};

 private:
  void updateWorld() override;
  void makeSpecialThingsWhenLose() override;

  // The opening.
  void changeBgX();
  void createFirstChat();
  void startGame();
  void createPills();
  void createGlitchPreHead();
  void startHead();
  void createSecondChat();
  void activateHead();

  // The fight.
  void onHeadAction(HeadAction action);
  void spitOut(CellKind kind, int count, Seconds shakeTime);
  void createClonoEsbirro(CellKind kind, Direction direction, Vec2 at);

  // The ending.
  void delayCheer();
  void cheerFace();
  void showLastChat();

  bool glitchStarted_ = false;
  bool headFinished_ = false;
};

}  // namespace game::Levels::ArkanoidWorld
