#include "game/GameElements/Bosses/ClonoRayMoving.h"

#include "game/States/GameStates/BossGameState.h"

namespace game {
namespace {

constexpr double SWEEP_SPEED = 4.2;
constexpr double ANCHOR_INSET = 20;  // From the right end of the beam's picture, which sweeps to the left.

}  // namespace

ClonoRayMoving::ClonoRayMoving(BossGameState& level, Vec2 at, bool right)
    : ClonoRay(level, "rayMoving", at, "clono_ray_moving", 1), sweep(right ? SWEEP_SPEED : -SWEEP_SPEED) {
  beam_.alignPivot(HAlign::right, VAlign::top);
  beam_.pivotX -= ANCHOR_INSET;
  beam_.scaleX = right ? -1 : 1;
}

void ClonoRayMoving::strike() { level_.addRayCollisionBox(x, sweep); }

void ClonoRayMoving::finish() { level_.endRayMoving(); }

}  // namespace game
