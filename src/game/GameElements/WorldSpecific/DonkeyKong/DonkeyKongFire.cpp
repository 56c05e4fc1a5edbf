/*
 * Throws a flame in an arc, rocking as it goes, and lets it blink away where it lands. update()
 * calls fly() until onGround_ is set, and from then on only the blinking, whose end removes the
 * flame. hurts is true only during the later part of the flight.
 */
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongFire.h"

#include "game/Constants.h"
#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double SIZE = 14;
constexpr double VIEW_SHIFT = 2;
constexpr double FLAME_SCALE = 0.85;
constexpr double FLAME_HEART = 0.8;  // How far down the picture the body's middle lies.
constexpr int HARMLESS_TIME = frames(10);
constexpr double MAX_VEL_X = 5;
constexpr double MIN_VEL_Y = 7;
constexpr double MAX_VEL_Y = 12;
constexpr double SWING_SPEED = 0.02 * PI;
constexpr double SWING_LIMIT = 0.15 * PI;
constexpr double BLINK_INTERVAL = 2;

}  // namespace

DonkeyKongFire::DonkeyKongFire(GameState& level)
    : WorldEnemy(level, "axe", Constants::PLATFORM_HEAD_Z, thrownBody(SIZE)), anim_("DonkeyKong", "fire") {
  anim_.pivotY = anim_.height() * FLAME_HEART;
  anim_.scaleX = -FLAME_SCALE;
  anim_.scaleY = FLAME_SCALE;
  view.addChild(anim_);
  offsetX = VIEW_SHIFT;
}

// Sets back what an earlier flight changed, including the alpha and the used-up blink, so the same
// object can be thrown again.
void DonkeyKongFire::initialize(const Params& params) {
  startAt(params.at);
  hurts = false;
  group = Constants::PLATFORM_HEAD_Z;
  inverted = rotatingRight_ = params.toTheRight;
  flight_.velX = rng().between(0, MAX_VEL_X) * (params.toTheRight ? 1 : -1);
  flight_.velY = rng().between(MIN_VEL_Y, MAX_VEL_Y);
  onGround_ = false;
  contToHurt_ = 0;
  blink_ = BlinkOut(BLINK_INTERVAL);
  view.rotation = 0;
  view.alpha = 1;
  anim_.play("fire", true);
}

void DonkeyKongFire::update(Seconds timeDelta) {
  if (!onGround_) {
    fly();
  } else if (!blink_.update(view.alpha)) {
    kill = true;
  }
  anim_.update(timeDelta);
}

void DonkeyKongFire::fly() {
  // The test for equality makes the switch happen once. A flame that lands sooner never gets to
  // hurt, as fly() is no longer called.
  if (++contToHurt_ == HARMLESS_TIME) {
    group = Constants::WORLD_PROJECTILE_Z;
    hurts = true;
  }
  setPosition(position() + flight_.advance());
  swing();
  if (y < GROUND_Y) return;
  onGround_ = true;
  hurts = false;
  view.rotation = 0;
  y = GROUND_Y;
}

void DonkeyKongFire::swing() {
  // rotatingRight_ lowers the angle. The direction turns only after the limit of 27 degrees has
  // been passed, so the swing may overshoot by part of a step.
  view.rotation += perFrame(rotatingRight_ ? -SWING_SPEED : SWING_SPEED);
  if (view.rotation < -SWING_LIMIT) rotatingRight_ = false;
  if (view.rotation > SWING_LIMIT) rotatingRight_ = true;
}

}  // namespace game
