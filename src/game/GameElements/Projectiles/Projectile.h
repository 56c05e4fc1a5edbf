// The base of the hero's shots. A shot senses what it meets and pushes nothing; what a hit does is for the
// target to decide.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/PhysicsObject.h"
#include "game/Constants.h"
#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/FirstShown.h"

namespace game {

class GameState;

class Projectile : public PhysicsObject {
 public:
  // Each kind reads the fields that concern it.
  struct Params {
    Vec2 at;  // The middle of the shot's bottom edge.
    int playerN = 0;
    int chargeLevel = 0;
    bool right = false;  // The right one of two twins, or thrown to the right.
    double velX = 0;
    double inclinacion = 0;
  };

  void initialize(const Params& params);
  void update(Seconds timeDelta) final;

  // The clips of the shots that start hidden inside the gun, and the frame that each has reached when the
  // shot first shows: it plays on meanwhile. For either player's colour.
  [[nodiscard]] static std::vector<FirstShown> firstShownFrames();

  // A cell has died of this shot.
  virtual void increaseKilled() { ++contKilled_; }

  // The beams and the fire go on through bricks and bosses.
  [[nodiscard]] bool passesThrough() const {
    return id == Weapon::continued || id == Weapon::fire || id == Weapon::murder;
  }
  // For a target that stops it: no other target of the same step will take it.
  void consume() { hasCollided = kill = true; }

  const Weapon id;
  bool hasCollided = false;
  int chargeLevel = 0;  // The damage that it does beyond a plain hit.

 protected:
  static constexpr double UP = 3 * PI / 2;

  Projectile(GameState& level, Weapon kind, Vec2 size, std::string_view firstClip,
             int layer = Constants::PROJECTILE_Z);

  virtual void launch(const Params& params) = 0;
  virtual void fly() = 0;

  // The clip of this name in a player's colour.
  [[nodiscard]] static std::string colored(std::string_view clip, int player);
  void fadeOut(double alphaAt30);
  [[nodiscard]] bool leftByTheTop() const { return y < -height() / 2; }
  [[nodiscard]] bool leftTheArena() const;

  GameState& gameState;
  ActorAnimation anim;
  int age_ = 0;  // Frames, this one included.
  int contKilled_ = 0;
};

}  // namespace game
