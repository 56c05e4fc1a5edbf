/*
 * Splits each of two unseen zones at an x into two actions, and draws hints that meet at those
 * same splits. `buildControls` comes first, since the layout needs `floorY_` and the pictures;
 * `resizeControls` then sets the widths from which `reubicateControls` works out the places and
 * the splits. After `startListening`, touches reach `touchingLeft` and `touchingRight`, which
 * press and release through `buttonController_` and fade the highlights.
 */
#include "game/GameElements/HUD/TouchControls.h"

#include "engine/display/Quad.h"
#include "game/Constants.h"
#include "game/GameElements/HUD/Placing.h"
#include "game/General/GameData.h"

namespace game {
namespace {

using Constants::STAGE_WIDTH;

constexpr double ZONE_WIDTH_IN_HINTS = 4;  // Half of it lies outside the arena, for wider screens.
constexpr double ZONE_HEIGHT = 250;
constexpr double ZONE_BELOW_FLOOR = 50;
constexpr Seconds HINTS_DELAY = 1s;

bool movesOnTheLeft() { return GameData::getInstance().controlSelected == 1; }

}  // namespace

// `off` is added first, so the highlight covers it and uncovers it by fading.
void TouchControls::Hint::build(Sprite& parent, std::string_view control, std::string_view iconPicture) {
  off.texture = texture(fmt::format("{}_off", control));
  on.texture = texture(fmt::format("{}_on", control));
  icon.texture = texture(iconPicture);
  for (Image* picture : {&off, &on, &icon}) {
    picture->alignPivot(HAlign::left, picture == &icon ? VAlign::center : VAlign::bottom);
    parent.addChild(*picture);
  }
}

// Smaller controls are narrower, but no lower.
void TouchControls::Hint::resize(double scale) {
  off.scaleX = on.scaleX = scale;
  off.scaleY = on.scaleY = HALF_SIZE;
  icon.setScale(scale);
}

void TouchControls::Hint::place(double left, double floorY) {
  off.setPosition(left, floorY);
  on.setPosition(left, floorY);
  // The height depends on the scale, so `resize` has to come before this.
  icon.setPosition(left, floorY - off.height() / 2);
}

// On the global clock, which runs on under a pop-up.
void TouchControls::Hint::fade() {
  on.movesWhileStill = icon.movesWhileStill = true;
  globalJuggler()
      .tween(on, TIME_IMG_FADE, Ease::easeOut)
      .to(on.alpha, 0)
      .to(icon.alpha, 0)
      .onComplete([this] { on.movesWhileStill = icon.movesWhileStill = false; });
}

TouchControls::TouchControls() : buttonController_(actions()) {}

void TouchControls::buildControls(double floorY) {
  floorY_ = floorY;
  left_.build(spImgButtons, "move", "move_iconL");
  right_.build(spImgButtons, "move", "move_iconR");
  shoot_.build(spImgButtons, "shoot", "shoot_icon");
  dash_.build(spImgButtons, "dash", "dash_icon");
  for (Sprite* zone : {&quadL_, &quadR_}) {
    // Measured while the hint is still unscaled; `resizeControls` scales the zone later. A hint
    // shown 40 wide gives a zone of 160, centred on the arena's edge, so 80 of it lie inside: room
    // for two such hints.
    zone->add<Quad>(ZONE_WIDTH_IN_HINTS * shoot_.on.width(), ZONE_HEIGHT);
    zone->alignPivot(HAlign::center, VAlign::bottom);
    arrowsContainer.addChild(*zone);
  }
  arrowsContainer.alpha = 0;
  resizeControls();

  // The hints lie where the fingers go, and must not take touches meant for the zones.
  spImgButtons.touchable = false;
  spImgButtons.alpha = 0;
  spImgButtons.movesWhileStill = true;  // While it fades in on the global clock, which runs under a pop-up.
  globalJuggler()
      .tween(spImgButtons, TIME_IMG_FADE, Ease::easeOut)
      .to(spImgButtons.alpha, 1)
      .delay(HINTS_DELAY)
      .onComplete([this] { spImgButtons.movesWhileStill = false; });
}

void TouchControls::resizeControls() {
  const double scale = Constants::CONTROL_SCALE_ARRAY.at(GameData::getInstance().controlScale) * HALF_SIZE;
  quadL_.scaleX = quadR_.scaleX = scale;
  for (Hint* hint : {&left_, &right_, &shoot_, &dash_}) hint->resize(scale);
  reubicateControls();
}

// The arrows keep their order on either side, and the shot is always at the outer edge.
void TouchControls::reubicateControls() {
  const bool usual = movesOnTheLeft();
  quadL_.setPosition(usual ? 0 : STAGE_WIDTH, floorY_ + ZONE_BELOW_FLOOR);
  quadR_.setPosition(usual ? STAGE_WIDTH : 0, floorY_ + ZONE_BELOW_FLOOR);

  // With arrows 40 wide the split is at 40 in the usual layout, with the arrows at 0 and 40. In
  // the other it is at `STAGE_WIDTH` - 40, with the arrows 80 and 40 from the right edge.
  halfArrowsX_ = usual ? left_.on.width() : STAGE_WIDTH - right_.on.width();
  left_.place(halfArrowsX_ - left_.on.width(), floorY_);
  right_.place(halfArrowsX_, floorY_);

  halfShootX_ = usual ? STAGE_WIDTH - shoot_.on.width() : shoot_.on.width();
  shoot_.place(usual ? halfShootX_ : 0, floorY_);
  dash_.place(usual ? halfShootX_ - dash_.on.width() : halfShootX_, floorY_);
}

void TouchControls::startListening() {
  quadL_.onTouch.add(quadL_, [this](const Touch& touch) { touchingLeft(touch); });
  quadR_.onTouch.add(quadR_, [this](const Touch& touch) { touchingRight(touch); });
}

bool TouchControls::isRightOf(double splitX, const Touch& touch) const {
  // The split is in the hints' coordinates, the touch in global ones. A touch right on the split
  // counts as left.
  return touch.position.x > spImgButtons.localToGlobal({splitX, 0}).x;
}

void TouchControls::touchingLeft(const Touch& touch) {
  if (touch.phase == TouchPhase::ended) {
    buttonController_.movingOutRight();
    buttonController_.movingOutLeft();
    return;
  }
  hideControlArrows();
  if (isRightOf(halfArrowsX_, touch)) {
    // The other way is released first, so a finger that slides across the split does not hold
    // both.
    buttonController_.movingOutLeft();
    buttonController_.movingOverRight();
  } else {
    buttonController_.movingOutRight();
    buttonController_.movingOverLeft();
  }
}

void TouchControls::touchingRight(const Touch& touch) {
  if (touch.phase == TouchPhase::ended) {
    buttonController_.movingOutDash();
    buttonController_.movingOutShoot();
    return;
  }
  hideControlShoot();
  // The shot is right of the split in the usual layout and left of it in the other, so it is meant
  // when the two answers agree: right and usual, or left and swapped.
  if (isRightOf(halfShootX_, touch) == movesOnTheLeft()) {
    buttonController_.movingOutDash();
    buttonController_.movingOverShoot();
  } else {
    buttonController_.movingOutShoot();
    buttonController_.movingOverDash();
  }
}

void TouchControls::hideControlArrows() {
  // While `arrowsTouchable` is false `showingArrows_` stays true, so a later touch can still fade
  // the hints.
  if (!showingArrows_ || !arrowsTouchable) return;
  showingArrows_ = false;
  left_.fade();
  right_.fade();
}

void TouchControls::hideControlShoot() {
  if (!showingShoot_ || !shootTouchable) return;
  showingShoot_ = false;
  shoot_.fade();
  dash_.fade();
}

}  // namespace game
