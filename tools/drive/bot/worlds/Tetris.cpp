// Blockgrad: the bot shoots its way up through a rain, finds the gap in a bar, and does not waste shots on
// the boss, whose dive it runs from.
#include "drive/bot/WorldRules.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisClonoBoss.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisPiece.h"

namespace drive {
namespace {

using namespace game;

constexpr double SHOT_REACH = 22;  // A piece this far to the side of his middle can still fall on him.
constexpr double FLOOR = Constants::GAME_FLOOR - 5;

void judge(const TetrisPiece& piece, Thing& thing, const Scene& scene) {
  const bool overhead = thing.at(0).y < scene.hero.y;
  if (piece.id == TetrisPiece::GRAY) return thing.moveBy({0, piece.velocity.y * PHYSICS_STEP});
  if (!overhead) {
    thing.danger = 0;
  } else if (piece.breakable()) {
    const bool onHim = std::abs(thing.at(0).x - scene.hero.center().x) < SHOT_REACH;
    thing.target = onHim ? Worth::GOOD : Worth::TRIFLE;
    thing.danger = Danger::HINDERS;
  } else {
    thing.danger = Danger::HURTS;
  }
}

void foreseeBounces(const TetrisClonoBoss& boss, Thing& thing) {
  const Vec2 half = thing.size / 2;
  Vec2 velocity = boss.velocity;
  for (int frame = 1; frame < FORESIGHT; ++frame) {
    const Vec2 at = thing.path[frame] = thing.path[frame - 1] + velocity * PHYSICS_STEP;
    velocity.y =
        at.y + half.y > FLOOR ? -TetrisClonoBoss::MAX_VELOCITY_Y : velocity.y + TetrisClonoBoss::ACCEL_Y;
    if (at.x < half.x) velocity.x = std::abs(velocity.x);
    if (at.x > Constants::STAGE_WIDTH - half.x) velocity.x = -std::abs(velocity.x);
  }
}

void judge(const TetrisClonoBoss& boss, Thing& thing) {
  using enum TetrisClonoBoss::ActionState;
  thing.target = 0;
  if (boss.actionState() == attacking) thing.path.fill(boss.target());
  if (boss.actionState() != moving) return;
  thing.danger = Danger::HURTS;
  foreseeBounces(boss, thing);
}

class TetrisRules final : public WorldRules {
  void read(const GameState& /*level*/, Scene& scene) override {
    scene.forEach<TetrisPiece>([&](const TetrisPiece& piece, Thing& thing) { judge(piece, thing, scene); });
    scene.forEach<TetrisClonoBoss>([](const TetrisClonoBoss& boss, Thing& thing) { judge(boss, thing); });
  }
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfTetris() { return std::make_unique<TetrisRules>(); }

}  // namespace drive
