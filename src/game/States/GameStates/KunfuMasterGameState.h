// Dragon Dojo: at a steady pace a jar appears over the hero, and a small dragon comes out of each that lands.
#pragma once

#include "game/GameElements/WorldSpecific/KunfuMaster/KunfuMasterJar.h"
#include "game/States/GameState.h"

namespace game {

class KunfuMasterDragon;
class KunfuMasterDragonFire;

class KunfuMasterGameState : public GameState {
 public:
  static constexpr double JAR_Y = 68;

  void initialize() override;

  void createJar(double x, JarKind kind = JarKind::normal);
  // Out of a jar that has landed at `at`.
  void createDragon(Vec2 at);
  void createDragonFire(Vec2 at, bool facingRight);
  // Rows of gold jars, each with one gap, as a wave of its own.
  void createJarRain(Seconds shakeTime = 2s);

  Pool<KunfuMasterJar, KunfuMasterGameState> jarPool{*this};
  Pool<KunfuMasterDragon, KunfuMasterGameState> dragonPool{*this};
  Pool<KunfuMasterDragonFire, KunfuMasterGameState> dragonFirePool{*this};

 protected:
  explicit KunfuMasterGameState(const LevelPlan& plan);

  void updateWorld() override;

  bool rainOn = false;  // Holds the regular jars back.

 private:
  void finallyCreateJarRain();
  void downOnePiece();

  int contToJar_ = 0;
  int timeToJar_ = 0;
  int cantJarsRain_ = 0;  // Still to appear.
};

}  // namespace game
