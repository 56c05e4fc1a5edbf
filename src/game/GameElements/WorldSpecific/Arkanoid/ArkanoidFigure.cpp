/*
 * Drops a figure along a straight or zigzag course until it passes the bottom limit and is marked
 * for removal. A contact does not move it: it only raises a flag, which the next update turns into
 * one jump upwards.
 */
#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidFigure.h"

#include <algorithm>
#include <utility>

#include "game/GameElements/Projectiles/Projectile.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double SIZE = 16;
constexpr double ANIM_SCALE = 0.41;
constexpr double GONE_Y = 332;
constexpr double KNOCK_STRIDES = 6;  // A shot takes back this many frames of its fall.

ArkanoidFigure::Course courseOf(FigureId figure) {
  const double fall = perFrame(rng().between(2, 4));
  const double side = rng().chance(0.5) ? 1 : -1;
  switch (figure) {
    case FigureId::slowZigzag: return {.stride = {side * perFrame(3), fall}, .legFrames = frames(12)};
    case FigureId::fastZigzag: return {.stride = {side * perFrame(4), fall}, .legFrames = frames(5)};
    default: return {.stride = {0, fall}};
  }
}

}  // namespace

Vec2 ArkanoidFigure::Course::step(Vec2 at) {
  at += stride;
  // The count has to pass legFrames, so 5 would give legs of 6 steps. A straight figure turns at
  // every step, without effect, since its stride.x is 0.
  if (++contToDirection > legFrames) {
    contToDirection = 0;
    stride.x = -stride.x;
  }
  // Only the place is clamped, not the stride: at an edge the figure slides straight down until
  // its leg ends.
  return {std::clamp(at.x, SIZE / 2, Constants::STAGE_WIDTH - SIZE / 2), at.y};
}

ArkanoidFigure::ArkanoidFigure(GameState& level)
    : WorldEnemy(level, "arkanoid_figure", Constants::WORLD_PROJECTILE_Z, shootable(SIZE, SIZE)),
      anim_("Arkanoid", "figure_1") {
  view.addChild(anim_);
  view.scaleY = ANIM_SCALE;
}

void ArkanoidFigure::initialize(const Params& params) {
  startAt(params.at);
  figureID_ = params.figureID ? *params.figureID : static_cast<FigureId>(1 + rng().below(3));
  course_ = courseOf(figureID_);
  goUp_ = false;
  view.scaleX = rng().chance(0.5) ? ANIM_SCALE : -ANIM_SCALE;
  anim_.show(fmt::format("figure_{}", static_cast<int>(figureID_)), true);
}

void ArkanoidFigure::update(Seconds timeDelta) {
  const Vec2 next = course_.step(position());
  x = next.x;
  // Reading the flag clears it, so several hits before one update give a single knock. At a fall
  // of 2 a step it rises by 12, while x and the leg count go on as usual.
  y = std::exchange(goUp_, false) ? y - KNOCK_STRIDES * course_.stride.y : next.y;
  if (y > GONE_Y) kill = true;
  anim_.update(timeDelta);
}

void ArkanoidFigure::handleBeginContact(const Contact& contact) {
  auto* shot = contact.otherAs<Projectile>();
  if (!shot || shot->hasCollided) return;
  // Shots of these two guns are not used up and fly on.
  if (shot->id != Weapon::continued && shot->id != Weapon::fire) shot->consume();
  if (shot->id != Weapon::fire) gameState.createFxImpact({shot->x, y}, true);
  goUp_ = true;
}

}  // namespace game
