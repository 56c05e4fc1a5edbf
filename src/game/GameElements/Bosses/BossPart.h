// What the three bosses and the giant's gates share: a body that shots meet, and a picture that breathes,
// drifts and trembles.
#pragma once

#include <span>

#include "engine/core/Easing.h"
#include "game/GameElements/Bosses/NoiseDrift.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class BossGameState;
class Projectile;

class BossPart : public WorldEnemy {
 public:
  // Takes a hit of 1 + `livesDown` lives, unless it is still reeling from the last.
  virtual void lastimar(int livesDown) = 0;
  // Whether a shot can hurt it now.
  [[nodiscard]] virtual bool exposed() const = 0;
  void handleBeginContact(const Contact& contact) override;

  int lives;
  bool trembling = false;

 protected:
  // One step of the breathing, which goes round its steps for ever.
  struct Breath {
    Seconds duration;
    Vec2 scale;
    Ease curve = Ease::linear;
  };

  // The body of one that hangs in the air.
  [[nodiscard]] static BodyDef hanging(double width, double height);

  BossPart(BossGameState& level, std::string objectName, const BodyDef& def, int startingLives);

  // A shot has reached it. Unless it is exposed, the shot passes through.
  virtual void meet(Projectile& shot);
  void stopShot(Projectile& shot, bool miss);
  // False, and nothing lost, while it is reeling.
  [[nodiscard]] bool loseLives(int livesDown);

  // `steps` must be static.
  void breathe(DisplayObject& picture, std::span<const Breath> steps, std::size_t step = 0);
  // Once a frame: puts the view at `rest`, plus the tremble and the drift.
  void placeView(Vec2 rest, bool drifting);

  BossGameState& level_;
  int contHurted_ = -1;  // Frames since the last hit while it reels; otherwise -1.

 private:
  NoiseDrift drift_;
};

}  // namespace game
