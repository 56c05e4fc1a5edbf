/*
 * Each throw starts in initialize, which sets the side, random speeds and spin, and update then
 * moves and turns the picture one step a frame until y passes GONE_Y and the axe is marked to be
 * killed. The object is reused, so whatever a flight changes must be set again in initialize.
 */
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoyAxe.h"

#include "game/Constants.h"
#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double PICTURE_SCALE = 0.5;
constexpr double MIN_VEL_X = 2;
constexpr double MAX_VEL_X = 4;
constexpr double MIN_VEL_Y = 8;
constexpr double MAX_VEL_Y = 13;
constexpr int TIME_TO_HURT = frames(10);

}  // namespace

WonderBoyAxe::WonderBoyAxe(GameState& level)
    : WorldEnemy(level, "axe", Constants::PLATFORM_HEAD_Z, thrownBody(SIZE)), picture_(texture("axe")) {
  picture_.setScale(PICTURE_SCALE);
  picture_.alignPivot();
  view.addChild(picture_);
}

void WonderBoyAxe::initialize(const Params& params) {
  startAt(params.at);
  group = Constants::PLATFORM_HEAD_Z;
  picture_.x = picture_.y = picture_.rotation = 0;
  inverted = params.direction;
  const double speed = rng().between(MIN_VEL_X, MAX_VEL_X);
  flight_ = {.velX = params.direction ? speed : -speed, .velY = rng().between(MIN_VEL_Y, MAX_VEL_Y)};
  // Faster throws spin more slowly: speeds 2 and 8 give PI / 10 a frame, 4 and 13 give PI / 17.
  velRotation_ = PI / (speed + flight_.velY);
  // Must follow startAt, which sets hurts to true.
  hurts = false;
  contToHurt_ = 0;
}

void WonderBoyAxe::update(Seconds /*timeDelta*/) {
  if (++contToHurt_ == TIME_TO_HURT) {
    group = Constants::WORLD_PROJECTILE_Z;
    hurts = true;
  }
  setPosition(position() + flight_.advance());
  picture_.rotation -= perFrame(velRotation_);
  if (y > GONE_Y) kill = true;
}

}  // namespace game
