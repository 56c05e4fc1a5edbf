/*
 * Builds a platform with the size and picture of its world, then lets pop bring it into view. The
 * body exists from construction; pop animates it and sets popped at the end, which
 * Platform_Breakable waits for before it takes damage.
 */
#include "game/GameElements/Platforms/Platform_Normal.h"

#include <cmath>
#include <utility>

#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double SEAM_COVER = 1.01;  // A little wider, so that no line shows between two in a row.
constexpr int BRICK_COLORS = 5;
constexpr double POP_DROP = 6;
constexpr Seconds POP_DROP_TIME = 0.2s;

Vec2 sizeOf(World world, bool horizontal) {
  Vec2 size{80, 20};
  if (world == World::Arkanoid) size = {40, 10};
  if (world == World::DonkeyKong) size = {40, 15};
  if (world == World::SnowBros) size = {40, 14};
  // An upright platform swaps the sides of its body, and the constructor turns the picture to
  // match.
  return horizontal ? size : Vec2{size.y, size.x};
}

}  // namespace

Platform_Normal::Platform_Normal(GameState& level, const PlatformParams& params, bool breakable)
    : PlatformJ(level, "platform", {std::trunc(params.x), std::trunc(params.y)},
                sizeOf(level.world, params.horizontal),
                {.collisionGroup = Category::LevelCels, .collisionMask = Category::BadGuys}),
      gameState(level) {
  // An Arkanoid brick at x = 100.7 is cut to 100 and centred at 120; an upright one, 10 wide, at
  // 105.
  if (!params.centered) x += width() / 2;

  const int choices = breakable && level.world == World::Arkanoid ? BRICK_COLORS : 1;
  imgName = fmt::format("platform_{}_0{}", breakable ? 'b' : 'n',
                        params.imageN ? *params.imageN : rng().below(choices));
  image.texture = texture(breakable ? imgName + "_0" : imgName);
  image.alignPivot();
  image.scaleX = SEAM_COVER;
  if (!params.horizontal) image.rotation = PI / 2;
  if (level.world == World::SnowBros) offsetY = -1;
  view.addChild(image);
  standsStill = !breakable;  // A brick may break under the end of a level.
}

void Platform_Normal::pop(Seconds delay) {
  const auto appearing = [&](Seconds duration, Ease curve) -> Tween& {
    // The flag is off while the platform moves, and its old value returns at the end: true for a
    // normal platform, false for a breakable one. It is captured by value because the callback
    // runs long after pop has returned.
    const bool stands = std::exchange(standsStill, false);
    return gameState.gameJuggler.tween(*this, duration, curve)
        .delay(Constants::SECS_TO_PLATS + delay)
        .onComplete([this, stands] {
          popped = true;
          standsStill = stands;
        });
  };

  if (gameState.world == World::Arkanoid) {
    image.scaleX = 0;
    appearing(Constants::PLATFORM_SPEED, Ease::linear).to(image.scaleX, SEAM_COVER);
  } else if (gameState.world == World::SnowBros || gameState.world == World::DonkeyKong) {
    // Lifted first, so the target y + POP_DROP is the original height. In worlds outside these
    // branches pop changes nothing and popped stays false.
    y -= POP_DROP;
    image.alpha = 0;
    appearing(POP_DROP_TIME, Ease::easeOut).to(y, y + POP_DROP).to(image.alpha, 1);
  }
}

}  // namespace game
