/*
 * Puts one or two flickering flames on a drum and throws fire from it at random intervals. The
 * count begins only when the base class has set popped, and each throw draws the next interval.
 * The level creates the fire; the drum only says where and to which side.
 */
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongOilBarrel.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game {
namespace {

constexpr double HEIGHT = 30;
constexpr double CLEARANCE = 5;  // Between the drum's bottom and its position, which lies inside the girder.
constexpr double THROW_HEIGHT = HEIGHT + 12;

// From the drum's top left corner.
constexpr double LONE_FLAME_X = 5;
constexpr double LEFT_FLAME_X = 2;
constexpr double RIGHT_FLAME_X = 10;
constexpr double FLAME_HIGHEST = -24;
constexpr double FLAME_LOWEST = -18;
constexpr int FLAME_FRAMES = 12;

// In frames at 30 a second.
constexpr int SHORTEST_PERIOD = 90;
constexpr int PERIOD_SPREAD = 45;
constexpr int HASTE_PER_DIFFICULTY = 3;

}  // namespace

DonkeyKongOilBarrel::DonkeyKongOilBarrel(DonkeyKongGameState& level, Vec2 base, int difficulty,
                                         Direction direction)
    : DonkeyKongProp(level, base, Constants::OIL_BARREL_Z), difficulty_(difficulty), direction_(direction) {
  ActorAnimation& flame = addFlame();
  flame.x = LONE_FLAME_X;
  if (rng().chance(0.5)) {
    // Mirrored about its left edge, the twin reaches leftwards from its x, so its width is added.
    // If it is 20 wide, x is 30 and it covers 10 to 30.
    ActorAnimation& twin = addFlame();
    twin.scaleX = -1;
    twin.x = RIGHT_FLAME_X + twin.width();
    flame.x = LEFT_FLAME_X;
  }
  const Image& drum = view.add<Image>(texture("oil_barrel"));
  view.pivotX = drum.width() / 2;
  view.pivotY = drum.height() + CLEARANCE;
  drawPeriod();
}

ActorAnimation& DonkeyKongOilBarrel::addFlame() {
  auto& flame = *flames_.emplace_back(&view.add<ActorAnimation>("DonkeyKong", "fire"));
  flame.pivotX = flame.pivotY = 0;  // Placed by its top left corner.
  flame.play("fire", true);
  // A random frame and height keep two flames from flickering in step.
  flame.setCurrentFrame(rng().below(FLAME_FRAMES));
  flame.y = rng().between(FLAME_HIGHEST, FLAME_LOWEST);
  return flame;
}

void DonkeyKongOilBarrel::drawPeriod() {
  contToShoot_ = 0;
  // At difficulty 5 this gives from 75 to just under 120 frames at 30 a second.
  timeToShoot_ = frames(SHORTEST_PERIOD + rng().below(PERIOD_SPREAD) - HASTE_PER_DIFFICULTY * difficulty_);
}

void DonkeyKongOilBarrel::update(Seconds timeDelta) {
  for (ActorAnimation* flame : flames_) flame->update(timeDelta);
  // While popped is false the count is not even raised, so the first throw comes a full period
  // after the drum has settled.
  if (!popped || ++contToShoot_ < timeToShoot_) return;
  drawPeriod();
  const bool toTheRight =
      direction_ == Direction::random ? rng().chance(0.5) : direction_ == Direction::right;
  gameState.createFire({x, y - THROW_HEIGHT}, toTheRight);
}

}  // namespace game
