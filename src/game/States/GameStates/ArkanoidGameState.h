// Brick Orbit: an arena of bricks with no floor. Each hero rides a paddle, and what misses the paddles comes
// back from the top.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidPill.h"
#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidVaus.h"
#include "game/States/GameState.h"

namespace game {

class Platform_Normal;
struct PlatformParams;

class ArkanoidGameState : public GameState {
 public:
  void initialize() override;
  void createPowerUp(Vec2 at, Drop id = Drop::random) override;
  [[nodiscard]] bool worldFeatHolds() const override { return vaus.front()->size() == VausSize::big; }

  // Without `forcedKind`, a lone player gets one of the two that would change his paddle.
  void createArkanoidPill(Vec2 at, std::optional<PillId> forcedKind = {});
  virtual void activateArkanoidPill(int player, PillId id);

  std::vector<ArkanoidVaus*> vaus;  // By player. Owned by the screen's objects.
  Pool<ArkanoidPill, ArkanoidGameState> pillPool{*this};

 protected:
  // The order in which the bricks of a wall pop in.
  enum class Pop { rowByRow, columnByColumn, downEachColumn };

  explicit ArkanoidGameState(const LevelPlan& plan);

  // Builds a wall from its picture, whose first row has its middle at `top`. Each of a row's 11 characters is
  // a brick of that colour ('0' to '4'), a brick of any colour ('?'), one of steel ('#') or a gap ('.').
  void buildWall(double top, std::initializer_list<std::string_view> rows, Pop order = Pop::rowByRow);
  // For a constructor: an intro that lets the clocks run for `wallTime` first, while the wall pops in.
  void introduceAfterWall(Seconds wallTime, Lines lines);

  void updateWorld() override;

 private:
  void createBorders() override;
  [[nodiscard]] bool drawSpiderwebs() const override { return false; }
  [[nodiscard]] bool drawFloorThings() const override { return false; }

  Platform_Normal& createBrick(char kind, PlatformParams params);
  [[nodiscard]] PillId drawPill() const;
};

}  // namespace game
