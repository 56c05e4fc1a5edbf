// A power pill. A side pill floats above the floor near its edge of the arena and blinks; the finale's super
// pill grows in the middle of the screen and drops to the same height.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Items/Item.h"

namespace game {

class PacmanGameState;

class PacmanPill final : public Item {
 public:
  struct Params {
    bool left = true;  // The side that it belongs to.
  };

  static constexpr double ORIGINAL_Y = 246;  // Where it rests.
  static constexpr double SIDE_INSET = 47.5;

  explicit PacmanPill(PacmanGameState& level);

  void initialize(const Params& params);
  // Turns a pill just added to the level into the super pill.
  void makeLevelX();
  // Its own rules in place of an item's: it never expires, fades or falls out.
  void update(Seconds timeDelta) override;

  [[nodiscard]] bool left() const { return left_; }
  [[nodiscard]] bool levelX() const { return levelX_; }
  [[nodiscard]] bool resting() const { return onPositionY_; }
  [[nodiscard]] bool spawned() const { return spawned_; }

 private:
  void start();
  void pickItem(int player) override;
  void blink();
  void bob();
  void fall();

  PacmanGameState& level_;
  ActorAnimation anim_;
  bool left_ = true;
  bool bajar_ = true;
  bool levelX_ = false;
  bool onPositionY_ = true;
  bool spawned_ = false;
  bool decreaseAlpha_ = true;
  double velCaida_ = 0;  // Pixels a frame at 30 a second.
};

}  // namespace game
