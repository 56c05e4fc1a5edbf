/*
 * Moves a drop by a fixed stride per frame and turns it into a splash at the floor line. The end
 * of the splash clip sets kill, and so does running out of frames.
 */
#include "game/GameElements/Clonocells/ClonoGota.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

// For frames at 30 a second.
constexpr double SPEED = 10;
constexpr int LIFE = 64;

constexpr double FLOOR_Y = 268;
constexpr double DROP_SCALE = 0.5;
constexpr double SPLASH_OFFSET_X = -6;

}  // namespace

ClonoGota::ClonoGota(GameState& level)
    : CellHazard(level, "gota", Constants::CEL_GOTA_Z, flying(Constants::WIDTH_GOTA, Constants::HEIGHT_GOTA)),
      anim_("drop_0") {
  view.addChild(anim_);
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) {
    if (clip == "splash") kill = true;
  });
}

void ClonoGota::initialize(const Params& params) {
  startAt(params.at);
  stride_ = Vec2::polar(perFrame(SPEED), params.inclination);
  framesLeft_ = frames(LIFE);

  anim_.show(fmt::format("drop_{}", rng().below(3)));
  anim_.setScale(DROP_SCALE);
  // An inclination of pi / 2 gives rotation 0, so the picture hangs straight in a vertical fall.
  anim_.rotation = params.inclination - PI / 2;
  offsetX = 0;
}

// The freeze leaves its picture running, so a splash still ends.
void ClonoGota::update(Seconds timeDelta) {
  if (!freezed) {
    // splash sets y to exactly FLOOR_Y and stops the stride, so this strict test passes once per
    // drop.
    if (y > FLOOR_Y) splash();
    setPosition(position() + stride_);
    if (--framesLeft_ < 0) kill = true;
  }
  anim_.update(timeDelta);
}

void ClonoGota::splash() {
  y = FLOOR_Y;
  stride_ = {};
  anim_.show("splash");
  anim_.setScale(1);
  anim_.rotation = 0;
  offsetX = SPLASH_OFFSET_X;
}

}  // namespace game
