// The snow sisters of the finale: each hops between three spots at her side of the arena and, at each, throws
// a stream of snow that packs the bare cells it meets back into snowballs.
#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/PhysicsObject.h"
#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Fxs/Fx.h"
#include "game/Prelude.h"

namespace game {

class GameState;
namespace Levels::SnowBrosWorld {
class Level_010;
}

class SnowBrosSister final : public GameObject {
 public:
  enum class Mode { jump, idle, shoot, festejo, stand };
  enum class Spot { middle1, bottom, top };

  static constexpr Seconds JUMP_DURATION_START = 1.6s;
  static constexpr Seconds JUMP_DURATION_MEDIUM = 0.8s;
  static constexpr Seconds JUMP_DURATION_LONG = 1s;
  static constexpr Seconds JUMP_DURATION_SHORT = 0.65s;

  // `num` 1 or 2 picks her looks and her voice; an inverted sister faces right.
  SnowBrosSister(GameState& level, Vec2 home, int num, bool inverted = false);

  void update(Seconds timeDelta) override;

  void setStart();  // She begins her round.
  void setEnd();    // She celebrates, for good.
  void standStill();

  [[nodiscard]] Mode state() const { return state_; }
  [[nodiscard]] Spot pos() const { return pos_; }
  [[nodiscard]] Vec2 origin() const { return origin_; }

  // Where a throw leaves her hand, and whether it flies to the right.
  Signal<Vec2, bool> onThrow;
  bool move = false;  // She acts only while it is set.

 protected:
  void onEnter() override;  // The entrance.

 private:
  void jumpTo(Spot next);
  void endJump();
  void animationOver(std::string_view clip);
  void animate(std::string_view clip, bool loop);
  [[nodiscard]] std::string clipName(std::string_view clip) const;
  [[nodiscard]] double side() const { return inverted ? 1 : -1; }  // Into the arena.

  GameState& gameState_;
  ActorAnimation anim_;
  const int num_;
  const Vec2 origin_;
  Mode state_ = Mode::jump;
  Spot pos_ = Spot::middle1;
  int contState_ = 0;
  int contToProjectile_ = 0;
};

// A lump of snow that flies an arc. It passes through everything but the cells.
class SnowBrosProjectile final : public PhysicsObject {
 public:
  struct Params {
    Vec2 at;
    bool direction = false;  // To the right.
  };

  explicit SnowBrosProjectile(Levels::SnowBrosWorld::Level_010& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;

 private:
  Levels::SnowBrosWorld::Level_010& level_;
  ActorAnimation anim_;
  double velX_ = 0;  // Units for each frame at 30 a second.
  double velY_ = 0;
  bool direction_ = false;
};

// The puff of a lump that has hit.
class SnowBrosFxImpact final : public Fx {
 public:
  struct Params {
    Vec2 at;
  };

  explicit SnowBrosFxImpact(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override { anim_.update(timeDelta); }

 private:
  ActorAnimation anim_;
};

}  // namespace game
