/*
 * Plays a cell's hops ahead of time, one frame per step. Hopper copies the cell's motion as
 * strides per frame and grows each surface by half the cell, so that the cell can be treated as a
 * point. step() moves the point, meet() and land() answer what it runs into, and foreseeCell()
 * writes each position into the thing's path.
 */
#include "drive/bot/CellPath.h"

#include "drive/bot/Scene.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

using engine::Rect;
using engine::Vec2;
using game::Clonocelula;

// The bounce clips last 12 frames, of which that of the landing is the first.
constexpr int BOUNCE_FRAMES = 11;

// A cell in thought.
class Hopper {
 public:
  Hopper(const Clonocelula& cell, const game::GameState& level, std::span<const Surface> surfaces)
      : at(cell.position()),
        cell_(cell),
        arena_(level.arena),
        stride_(cell.velocity * PHYSICS_STEP),
        pace_((cell.goingRight() ? cell.speed() : -cell.speed()) * PHYSICS_STEP),
        gravity_(cell.accelerationY() * PHYSICS_STEP),
        fastestRise_(cell.maxVelocityY() * PHYSICS_STEP),
        fastestFall_(cell.maxFallSpeed() * PHYSICS_STEP) {
    // A cell caught in the middle of a bounce first sits out the frames it has left.
    if (cell.state() != game::CellState::normal) {
      land(cell.state() == game::CellState::bounce_platform, cell.bounceFramesLeft());
    }
    // Surfaces beyond the cell's reach are dropped to spare step() the work. Where the arena wraps
    // sideways, the cell may come back at the far edge, so all are kept.
    const double reach = std::abs(pace_) * FORESIGHT;
    for (const auto& [box, platform] : surfaces) {
      const Rect grown = box.inflated(cell.width() / 2, cell.height() / 2);
      const bool near = grown.x < at.x + reach && grown.right() > at.x - reach;
      if (near || arena_.toroidealX) surfaces_.push_back({grown, platform});
    }
  }

  void step() {
    if (resting_ > 0) {
      --resting_;
      return;
    }
    const Vec2 before = at;
    at += stride_;
    for (const Surface& surface : surfaces_) {
      if (surface.box.contains(at)) meet(surface, before);
    }
    // After a landing the stride is already that of the next bounce, and gravity must not touch it
    // yet.
    if (resting_ > 0) return;
    wrapAround();
    stride_ = {pace_, std::clamp(stride_.y + gravity_, -fastestRise_, fastestFall_)};
  }

  Vec2 at;

 private:
  static constexpr double SKIN = 0.5;  // Bodies at rest overlap a little.

  // The side is judged by where the point was before the step, since now it lies inside the box.
  // With the top at 100, a fall from 97 to 103 is set back to 100 and lands. A point that was
  // already deeper than SKIN on every side passes through.
  void meet(const Surface& surface, Vec2 before) {
    const Rect& box = surface.box;
    if (before.y <= box.y + SKIN) {
      if (stride_.y <= 0) return;
      at.y = box.y;
      land(surface.platform, BOUNCE_FRAMES);
    } else if (before.y >= box.bottom() - SKIN) {
      stride_.y = std::max(stride_.y, 0.0);
    } else if (before.x <= box.x + SKIN) {
      // Sets the direction instead of flipping it, so that touching the same side twice does not
      // turn the cell back.
      pace_ = -std::abs(pace_);
    } else if (before.x >= box.right() - SKIN) {
      pace_ = std::abs(pace_);
    }
  }

  void land(bool platform, int frames) {
    resting_ = frames;
    const double speed = cell_.bounceSpeed() * (platform ? Clonocelula::PLATFORM_BOUNCE : 1) * PHYSICS_STEP;
    // The first stride after the rest goes straight up; step() then brings the sideways pace back.
    stride_ = {0, -speed};
  }

  void wrapAround() {
    const double left = -cell_.width() / 3;
    const double right = game::Constants::STAGE_WIDTH - left;
    if (arena_.toroidealX && (at.x < left || at.x > right)) at.x = at.x < left ? right : left;
    // A cell 30 high that reaches WRAP_LINE + 16 comes back at -14, with its fall set to a fixed
    // speed.
    if (arena_.toroidealY && at.y > Clonocelula::WRAP_LINE + cell_.height() / 2) {
      at.y -= Clonocelula::WRAP_LINE + cell_.height();
      stride_.y = fastestRise_ * Clonocelula::WRAP_SPEED;
    }
  }

  const Clonocelula& cell_;
  const game::Arena& arena_;
  std::vector<Surface> surfaces_;  // Grown by half the cell, which is then a point.
  Vec2 stride_;
  // Sideways stride, negative to the left. Kept apart from stride_, whose sideways part is zero
  // after a landing.
  double pace_;
  double gravity_;
  double fastestRise_;
  double fastestFall_;
  int resting_ = 0;
};

}  // namespace

void foreseeCell(Thing& thing, const Clonocelula& cell, const game::GameState& level,
                 std::span<const Surface> surfaces) {
  Hopper hopper(cell, level, surfaces);
  for (int frame = 1; frame < FORESIGHT; ++frame) {
    hopper.step();
    thing.path[frame] = hopper.at;
  }
}

}  // namespace drive
