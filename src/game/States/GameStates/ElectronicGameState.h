// The world of the tutorial: a plain arena, in which nobody can lose.
#pragma once

#include "game/Main.h"
#include "game/States/GameState.h"

namespace game {

class ElectronicGameState : public GameState {
 public:
  // Its HUD names the tutorial, and the loading screen asks for the glyphs of that name.
  static constexpr Arena ARENA{.showData = false};

 protected:
  explicit ElectronicGameState(const LevelPlan& plan)
      : GameState(World::Electronic, Main::cantPlayers, plan, ARENA) {}

  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
  [[nodiscard]] bool drawFloorThings() const override { return false; }
  [[nodiscard]] bool drawAnimated() const override { return false; }
};

}  // namespace game
