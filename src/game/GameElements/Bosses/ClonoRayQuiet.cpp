/*
 * Adds a looping splash at the beam's foot, shown from strike to cease, and a damage box that is
 * created without any drift of its own.
 */
#include "game/GameElements/Bosses/ClonoRayQuiet.h"

#include "game/States/GameStates/BossGameState.h"

namespace game {
namespace {

constexpr int IDLE_PLAYS = 10;
constexpr double FLASH_X = -1;
constexpr double SPLASH_X = 2;
constexpr auto SPLASH = "clono_ray_floor";

}  // namespace

ClonoRayQuiet::ClonoRayQuiet(BossGameState& level, Vec2 at)
    : ClonoRay(level, "rayQuiet", at, "clono_ray_quiet", IDLE_PLAYS),
      splash_(view.add<ActorAnimation>("Boss", SPLASH)) {
  flash_.x = FLASH_X;
  beam_.alignPivot(HAlign::center, VAlign::top);
  splash_.alignPivot(HAlign::center, VAlign::bottom);
  splash_.setPosition(SPLASH_X, beam_.height());
  splash_.visible = false;
}

void ClonoRayQuiet::update(Seconds timeDelta) {
  // Updated before the base, whose update may call strike, so a splash that starts now keeps its
  // first frame until the next update.
  splash_.update(timeDelta);
  ClonoRay::update(timeDelta);
}

void ClonoRayQuiet::strike() {
  level_.addRayCollisionBox(x, 0);
  splash_.play(SPLASH, true);
  splash_.visible = true;
}

void ClonoRayQuiet::cease() {
  splash_.visible = false;
  ClonoRay::cease();
}

void ClonoRayQuiet::finish() { level_.endRayQuiet(); }

}  // namespace game
