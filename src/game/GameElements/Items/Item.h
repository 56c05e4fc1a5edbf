// The base of the pick-ups: an item falls, lies for a while, blinks and goes, unless a hero touches it.
#pragma once

#include <optional>

#include "engine/scene/PhysicsObject.h"
#include "game/Prelude.h"

namespace game {

class GameState;

class Item : public PhysicsObject {
 public:
  // In frames at 30 a second. A touch is remembered, and takes effect once the item is this old.
  static constexpr int MINIMUM_EXISTING_TIME = 15;

  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;

  [[nodiscard]] bool picked() const { return playerThatPicked.has_value(); }

  int existingCont = 0;  // Frames since it appeared, or since it came round from below.

 protected:
  struct Traits {
    Vec2 size;
    int layer;
    double elasticity = 0.8;
    int existingTime = 240;  // In frames at 30 a second.
    bool wraps = true;       // In a level without a floor it comes back from the top, once.
    BodyType type = BodyType::Dynamic;
  };

  Item(GameState& level, std::string objectName, const Traits& traits);

  // Starts a use of it. An `endless` item neither blinks nor expires.
  void appear(Vec2 at, bool endless = false);
  void checkPicked();
  // Runs in every frame from the pick until the item is gone.
  virtual void pickItem(int /*player*/) { kill = true; }
  virtual void isTouchingFloor(const PhysicsObject& /*other*/) {}

  GameState& gameState;
  std::optional<int> playerThatPicked;

 private:
  // How long an item has, and how fast it may fall.
  struct Life {
    int existingTime;
    int blinkingTime;
    double maxVelocity;
  };

  [[nodiscard]] bool toroidealY() const;
  void blink();
  void wrapAround();

  const Traits traits_;
  Life life_{};
  bool infinit_ = false;
  bool gaveTheTurn_ = false;
  bool decreaseAlpha_ = true;
  double alphaVel_ = 0;  // Frames between two steps of the blink.
};

}  // namespace game
