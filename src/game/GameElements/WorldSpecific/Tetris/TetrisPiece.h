// A falling piece. It may wander on its way down, hurts the hero it lands on, stacks up, and blinks out.
#pragma once

#include "engine/display/Image.h"
#include "game/Constants.h"
#include "game/GameElements/WorldSpecific/BlinkOut.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class Projectile;
class TetrisGameState;

class TetrisPiece final : public WorldEnemy {
 public:
  static constexpr int COLUMNS = 27;
  static constexpr double UNIT = Constants::STAGE_WIDTH / COLUMNS;  // The side of one block.

  // Numbered as in the pictures' names and in the saved data.
  enum Kind { O, I, T, S, Z, J, L, GRAY };

  struct Params {
    double x = 0;  // Anywhere in its column.
    double y = -20;
    bool rain = false;
    bool intelligent = true;       // It drifts down, stepping and turning as if somebody were playing it.
    int lifeTime = 150;            // Until it blinks out, in frames at 30 a second.
    bool gray = false;             // A single block of a bar: it falls steadily and cannot be shot down.
    bool makeScreenShake = false;  // The block that lands for its whole bar.
  };

  TetrisPiece(TetrisGameState& world, const Params& params);

  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;
  [[nodiscard]] bool hurtsOnTouch(const Contact& contact) const override;
  void touchedByInvulnerable() override { matar(); }

  // In the retro look it stops shots instead of breaking.
  void setOld(bool old);
  [[nodiscard]] bool breakable() const { return id != GRAY && !old_; }
  [[nodiscard]] Vec2 halfSize() const;

  const Kind id;

 private:
  void buildBody();
  void chooseFall(const Params& params);
  void turnTo(int rotationN);
  void keepInArena();
  void showPicture();
  void updateFall();
  void wander();
  void updateHurts();
  void updateLife();
  void meetShot(Projectile& shot);
  void damagedTobrino();
  void land();
  void matar();

  TetrisGameState& world_;
  Image& img_;
  const double velY_;  // The world's fall factor when the piece was made.
  const int xGridPos_;
  const int lifeFrames_;
  const bool makeScreenShake_;
  bool old_;
  int rotationN_ = 0;  // Quarter turns, clockwise.

  bool intelligent_;
  bool canMove_ = true;
  bool willAccelerate_ = false;
  bool justRotated_ = true;
  int contMove_ = 0;

  int contToHurt_ = 0;
  int contToStopHurting_ = 0;
  int contExisting_ = 0;
  bool disappearing_ = false;
  BlinkOut blink_;
};

}  // namespace game
