// The finale: Dede dangles from the roof while the big dragon scorches one half of the floor or growls jars
// down, all through one long wave.
#pragma once

#include "game/GameElements/WorldSpecific/KunfuMaster/KunfuMasterBigDragon.h"
#include "game/States/GameStates/KunfuMasterGameState.h"

namespace game {
class KunfuMasterBigDragonFire;
class KunfuMasterBigDragonGrowl;
}  // namespace game

namespace game::Levels::KunfuMasterWorld {

class Level_010 final : public KunfuMasterGameState {
 public:
  Level_010();

  void initialize() override;
  void update(Seconds timeDelta) override;
  void createPowerUp(Vec2 at, Drop id) override;

  [[nodiscard]] const KunfuMasterBigDragon& bigDragon() const { return *bigDragon_; }
  // The half of the floor that burns now.
  [[nodiscard]] std::optional<Direction> burningSide() const { return burningSide_; }

 private:
  void createCels() override;
  void crearNuevaCamada(int wave) override;
  void makeSpecialThingsWhenLose() override { bigDragon_->standStill(); }
  void winComplete() override;
  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
  [[nodiscard]] bool drawAnimated() const override { return false; }

  void createFirstChat();
  void delayStartDragon();
  void startCels();
  void onDragonAction(KunfuMasterBigDragon::Mode action, bool facingRight);
  void burn();
  void sweepJars();
  void dragonKiss();
  [[nodiscard]] Drop coopHelp(Drop id) const;

  KunfuMasterBigDragon* bigDragon_ = nullptr;
  KunfuMasterBigDragonFire* bigDragonFire_ = nullptr;
  KunfuMasterBigDragonGrowl* bigDragonGrowl_ = nullptr;
  std::optional<Direction> burningSide_;
  std::optional<int> contGrowl_;  // Frames into the sweep of jars that follows a growl.
  int jarLoc_ = 0;                // The quarter of the arena in which the next of them appears.
};

}  // namespace game::Levels::KunfuMasterWorld
