// A piece of space junk that rains down in the finale. Shots cannot destroy it: they only knock it back up.
#pragma once

#include <optional>

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

// Numbered as their clips are.
enum class FigureId { slowZigzag = 1, fastZigzag, straight };

class ArkanoidFigure final : public WorldEnemy {
 public:
  struct Params {
    Vec2 at;
    std::optional<FigureId> figureID;  // Without it, any.
  };

  explicit ArkanoidFigure(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;
  void handleBeginContact(const Contact& contact) override;

  // Its way down, which is all that moves it while nothing hits it.
  struct Course {
    Vec2 stride;        // In a frame.
    int legFrames = 0;  // It turns round when its count passes this.
    int contToDirection = 0;

    // Where a figure that is `at` a place will be a frame later.
    [[nodiscard]] Vec2 step(Vec2 at);
  };

  [[nodiscard]] const Course& course() const { return course_; }
  [[nodiscard]] FigureId figureID() const { return figureID_; }

 private:
  ActorAnimation anim_;
  FigureId figureID_ = FigureId::straight;
  Course course_;
  bool goUp_ = false;
};

}  // namespace game
