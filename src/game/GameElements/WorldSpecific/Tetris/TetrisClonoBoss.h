// The boss of Blockgrad. No shot harms it: it bounces about, dives at the hero, and breaks on its fifth
// smash.
#pragma once

#include "engine/core/Signal.h"
#include "game/GameElements/PlayWords.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"
#include "game/Shortcuts.h"

namespace game {

class Projectile;
class TetrisBossLook;

class TetrisClonoBoss final : public WorldEnemy {
 public:
  static constexpr double MAX_VELOCITY_Y = 270;  // Of a bounce.
  static constexpr double ACCEL_Y = perFrame(12);

  enum class ActionState { starting, quiet_attack, trembling, attacking, retreating, quiet, moving };
  enum class Impact { bounce, attack, death };

  // It comes down from `at` as soon as it is added.
  TetrisClonoBoss(GameState& level, Vec2 at);

  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;

  // The level is lost: it goes on smashing, but no smash counts or sheds a cell.
  void standStill();

  [[nodiscard]] ActionState actionState() const { return actionState_; }
  [[nodiscard]] int brokenState() const { return brokenState_; }
  // Of its latest dive.
  [[nodiscard]] Vec2 target() const { return tobrinoAttackPos_; }

  Signal<Impact> onImpact;  // It has hit the floor.

 private:
  enum class Life { normal, stand, dead };

  void start();
  void begin(ActionState action);
  void act();
  void startTrembling();
  void tremble();
  void attack();
  void endAttack();
  void startRetreat();
  void retreat();
  void bounceAbout();
  void breakApart();
  void shed(CellKind kind, Direction direction, Vec2 offset, Impulse impulse);
  void meetShot(Projectile& shot);

  TetrisBossLook& look_;
  Life state_ = Life::normal;
  ActionState actionState_ = ActionState::starting;
  int contToAction_ = 0;  // Frames in the present action.
  int brokenState_ = 0;   // Smashes so far.
  bool goingRight_;
  bool attackingRight_ = false;
  Vec2 tobrinoAttackPos_;
};

}  // namespace game
