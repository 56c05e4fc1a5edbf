// The finale: the wandering eyes find their body, a green ghost that roams the floor and bites, while big
// cells fall. Once they are cleared a super pill drops; whoever takes it can catch the ghost.
#pragma once

#include "game/GameElements/WorldSpecific/Pacman/PacmanGhost.h"
#include "game/States/GameStates/PacmanGameState.h"

namespace game::Levels::PacmanWorld {

class Level_010 final : public PacmanGameState {
 public:
  Level_010();

  void initialize() override;
  void createPill(bool /*left*/) override {}
  void activatePill(bool left) override;
  void createPowerUp(Vec2 at, Drop id) override;
  void showEndPopUp() override;

  // The cells that fall while the ghost is green, each at a place drawn afresh anywhere across the floor.
  [[nodiscard]] static waves::Wave firstWave();

  // The ghost, until it has gone after its capture.
  [[nodiscard]] PacmanGhost* ghost() const { return ghost_; }
  [[nodiscard]] PacmanPill* superPill() const { return superPill_; }

 private:
  void updateWorld() override;
  void createCels() override;
  void crearNuevaCamada(int wave) override;
  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
  [[nodiscard]] bool drawFloorThings() const override { return false; }
  [[nodiscard]] bool drawAnimated() const override { return false; }

  void changeBgX();
  void createInfiniteShake();
  void createFirstChat();
  void appearGhost();
  void finishGhostAppear();
  void createSecondChat();
  void startCels();
  void steerGhost();
  void hurtTobrinoFromGhost(int player);
  void ghostKilled();
  void ghostDisappeared();
  [[nodiscard]] Drop coopHelp(Drop id) const;

  PacmanGhost* ghost_ = nullptr;
  PacmanPill* superPill_ = nullptr;
  bool endlessShake_ = true;
};

}  // namespace game::Levels::PacmanWorld
