// Shoot at open eyes, and be elsewhere when a ray or a smash comes down.
#include "drive/bot/WorldRules.h"
#include "game/GameElements/Bosses/ClonoBossBall.h"
#include "game/GameElements/Bosses/ClonoBossPendulum.h"
#include "game/GameElements/Bosses/ClonoCompuerta.h"
#include "game/GameElements/Bosses/ClonoRayMoving.h"
#include "game/GameElements/Bosses/ClonoRayQuiet.h"
#include "game/GameElements/Bosses/RayCollisionBox.h"
#include "game/Levels/BossWorld/Level_001.h"

namespace drive {
namespace {

using namespace game;

constexpr Rect BALL_ROOM{23, 44, 434, 207};  // Where the ball's middle can be.
constexpr double RAY_CHASE = 45 * PHYSICS_STEP;
constexpr double ELBOW_ROOM = 8;

// Drops the fraction, so a ray with less than one STEP to go already counts as 0, which the
// callers take as the end of the warning.
int framesToStrike(const ClonoRay& ray) { return static_cast<int>(ray.timeToStrike() / STEP); }

void foreseeBounces(const ClonoBossBall& ball, Thing& thing) {
  Vec2 stride = ball.velocity * PHYSICS_STEP;
  for (int frame = 1; frame < FORESIGHT; ++frame) {
    const Vec2 next = thing.path[frame - 1] + stride;
    // An axis turns only while it is heading out, so a ball that starts beyond an edge is not
    // flipped back and forth. With x at 455 and a stride of 3, 458 would pass the right edge at
    // 457, so the next x is 452.
    if (stride.x < 0 ? next.x < BALL_ROOM.x : next.x > BALL_ROOM.right()) stride.x = -stride.x;
    if (stride.y < 0 ? next.y < BALL_ROOM.y : next.y > BALL_ROOM.bottom()) stride.y = -stride.y;
    thing.path[frame] = thing.path[frame - 1] + stride;
  }
}

void foreseeSweep(const ClonoRayMoving& ray, Scene& scene) {
  if (framesToStrike(ray) == 0) return;
  Thing& foot = scene.addZone(ray.x, RayCollisionBox::SIZE.x + ELBOW_ROOM);
  foot.danger = Danger::HURTS;
  foot.from = framesToStrike(ray) - 2;
  // Until the strike the zone waits at ray.x: with 30 frames to go it counts from 28 and moves
  // from 30. Starting at 1 or later keeps frame - 1 inside the path.
  for (int frame = std::max(foot.from + 2, 1); frame < FORESIGHT; ++frame) {
    foot.path[frame].x = foot.path[frame - 1].x + perFrame(ray.sweep);
  }
}

// It will follow him to whichever side he takes, so the side with more room is the one to take.
void foreseeDrag(const ClonoRayQuiet& ray, Scene& scene) {
  const bool warning = framesToStrike(ray) > 0;
  const bool right = warning ? ray.x < Constants::STAGE_WIDTH_HALF : ray.x < scene.hero.center().x;
  Thing& foot = scene.addZone(ray.x, RayCollisionBox::SIZE.x + ELBOW_ROOM);
  foot.danger = Danger::HURTS;
  foot.from = framesToStrike(ray) - 2;
  foot.moveBy({right ? RAY_CHASE : -RAY_CHASE, 0});
  if (!warning) return;
  // Half a stage to the side and a whole stage wide, this zone ends at ray.x and covers the floor
  // behind the drag. Adding it may move the things in memory, so foot must not be used from here
  // on.
  Thing& deadEnd =
      scene.addZone(ray.x + (right ? -1 : 1) * Constants::STAGE_WIDTH_HALF, Constants::STAGE_WIDTH);
  deadEnd.danger = Danger::HINDERS;
  deadEnd.from = framesToStrike(ray);
}

void foreseeSmash(const ClonoBossPendulum& pendulum, Scene& scene) {
  using enum ClonoBossPendulum::Phase;
  if (pendulum.actionState != trembling && pendulum.actionState != attacking) return;
  scene.addZone(pendulum.x, pendulum.width() + ELBOW_ROOM).danger = Danger::HINDERS;
}

class BossRules final : public WorldRules {
  void read(const GameState& state, Scene& scene) override {
    const auto* level = dynamic_cast<const Levels::BossWorld::Level_001*>(&state);
    if (!level) return;
    scene.forEach<BossPart>([](BossPart& part, Thing& thing) {
      // The planner skips a target of 0, so a part that is not exposed draws no aim.
      thing.target = !part.exposed() ? 0 : part.is<ClonoBoss>() ? Worth::GOOD : Worth::USUAL;
    });
    // Its elastic drop looks as if it would reach the floor.
    scene.forEach<ClonoCompuerta>([](ClonoCompuerta&, Thing& thing) { thing.moveBy({}); });
    scene.forEach<ClonoBossBall>(foreseeBounces);
    // Zones are added only after the loops, since growing scene.things inside forEach would
    // invalidate its iteration.
    if (level->clonoRayMoving) foreseeSweep(*level->clonoRayMoving, scene);
    if (level->clonoRayQuiet) foreseeDrag(*level->clonoRayQuiet, scene);
    if (level->clonoBossPendulum) foreseeSmash(*level->clonoBossPendulum, scene);
  }
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfBoss() { return std::make_unique<BossRules>(); }

}  // namespace drive
