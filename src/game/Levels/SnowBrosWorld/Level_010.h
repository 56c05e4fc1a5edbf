// The finale: the cells come in bare, and two snow sisters hop about the sides packing them back into snow.
#pragma once

#include "game/GameElements/WorldSpecific/SnowBros/SnowBrosSister.h"
#include "game/States/GameStates/SnowBrosGameState.h"

namespace game::Levels::SnowBrosWorld {

class Level_010 final : public SnowBrosGameState {
 public:
  static constexpr int MOST_IMPACTS = 10;

  Level_010();

  // Every cell of the finale is bare; only the sisters' snow packs them.
  void createCell(CellKind kind, const CellRequest& request = {}) override;

  void createSnowProjectile(Vec2 at, bool inverted);
  void createSnowFxImpact(Vec2 at);

  // Null until they jump in.
  [[nodiscard]] SnowBrosSister* sister1() const { return sister1_; }  // The left one.
  [[nodiscard]] SnowBrosSister* sister2() const { return sister2_; }

  Pool<SnowBrosProjectile, Level_010> snowProjectilesPool{*this};
  Pool<SnowBrosFxImpact, Level_010> fxSnowImpactPool{*this};

 private:
  void createPlatforms() override;
  void createCels() override;
  void crearNuevaCamada(int wave) override;
  void makeSpecialThingsWhenLose() override;

  void createSnowSisters();
  void createFirstChat();
  void startWave();

  SnowBrosSister* sister1_ = nullptr;
  SnowBrosSister* sister2_ = nullptr;
};

}  // namespace game::Levels::SnowBrosWorld
