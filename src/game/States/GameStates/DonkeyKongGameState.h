// Girder Heights: a building site of girders, ladders and burning drums, where barrels fall from the sky.
#pragma once

#include <initializer_list>

#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongEmbers.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongFire.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongWoodBarrel.h"
#include "game/States/GameState.h"

namespace game {

class DonkeyKongGameState : public GameState {
 public:
  static constexpr double BARREL_START_Y = -20;

  void initialize() override;

  // A shower: each third of the screen may get a barrel.
  void dropBarrels();
  // Three showers, during a shake that warns of them.
  void dropAnticipationBarrels();
  void createWoodBarrel(Vec2 at, BarrelKind kind = BarrelKind::random, Drop powerUpToCreate = Drop::random);
  // Only in play.
  void createEmbers(double x);
  // Only while the player is in control.
  void createFire(Vec2 at, bool toTheRight);

  Pool<DonkeyKongFire, DonkeyKongGameState> firePool{*this};

 protected:
  using Columns = std::initializer_list<double>;

  static constexpr int GIRDER_WIDTH = 40;
  static constexpr Direction BOTH_SIDES = Direction::random;

  explicit DonkeyKongGameState(const LevelPlan& plan);

  // For a constructor, after its intro is written: the site assembles for this long before the intro begins.
  void delayIntro(Seconds delay);

  // The words of a layout. Each piece pops in `delay` after the first ones. Girders are placed by their left
  // edge and their middle height, ladders by the middle of their top, oil barrels by the middle of their
  // base.
  void girders(Columns xs, double y, Seconds delay);
  void breakables(Columns xs, double y, Seconds delay);
  // Breakable girders side by side, of which the last begins at `lastX`.
  void breakableRow(int firstX, int lastX, double y, Seconds delay);
  void ladders(Columns xs, double y, Seconds delay);
  void brokenLadders(Columns xs, double y, Seconds delay);
  void oilBarrel(double x, double y, Direction side, Seconds delay);

 private:
  Pool<DonkeyKongWoodBarrel, DonkeyKongGameState> barrelPool_{*this};
  Pool<DonkeyKongEmbers, DonkeyKongGameState> embersPool_{*this};
};

}  // namespace game
