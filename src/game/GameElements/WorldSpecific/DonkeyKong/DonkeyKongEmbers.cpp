/*
 * Plays a patch of embers as a chain of three clips: it flares up, loops while it burns, then dies
 * down and is removed. The completion callback links the clips, and update() decides by a count of
 * frames when the last one begins.
 */
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongEmbers.h"

#include "game/Constants.h"
#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double HEIGHT = 4;
constexpr double VIEW_RISE = 9;

}  // namespace

DonkeyKongEmbers::DonkeyKongEmbers(GameState& level)
    : WorldEnemy(level, "tnt_ascuas", Constants::RAY_Z,
                 {.width = WIDTH,
                  .height = HEIGHT,
                  .filter = {.collisionGroup = Category::Obstacles,
                             .collisionMask = Category::Level,
                             .sensorGroup = Category::BadGuys,
                             .sensorMask = Category::GoodGuys},
                  .material = {.friction = 5, .density = 1000}}),
      anim_("DonkeyKong", "tnt_ascuas_idle") {
  offsetY = -VIEW_RISE;
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) {
    if (clip == "tnt_ascuas_in") anim_.show("tnt_ascuas_idle", true);
    if (clip == "tnt_ascuas_out") kill = true;
  });
  view.addChild(anim_);
}

void DonkeyKongEmbers::initialize(const Params& params) {
  // The given point is the middle of the bottom edge, so the start lies half the height, 2, above
  // it.
  startAt({params.at.x, params.at.y - HEIGHT / 2});
  velocity = {};
  contExisting_ = 0;
  anim_.show("tnt_ascuas_in");
}

void DonkeyKongEmbers::update(Seconds timeDelta) {
  // Clearing hurts also stops the count, so the dying clip is started once and not again in every
  // frame.
  if (hurts && ++contExisting_ > frames(Constants::EMBERS_DURATION)) {
    hurts = false;
    anim_.show("tnt_ascuas_out");
  }
  anim_.update(timeDelta);
}

}  // namespace game
