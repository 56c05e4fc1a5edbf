/*
 * Runs a hazard that stands on the floor for a counted time: the opening clip gives way to the
 * idle one, the end of the count starts the closing one, and its end sets kill.
 */
#include "game/GameElements/Clonocells/ClonoVolcan.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

// The solid part meets only the level, so heroes do not bump into it; the sensor is what touches
// them.
constexpr BodyDef BODY{.width = 26,
                       .height = 21,
                       .filter = {.collisionGroup = Category::Obstacles,
                                  .collisionMask = Category::Level,
                                  .sensorGroup = Category::BadGuys,
                                  .sensorMask = Category::GoodGuys},
                       .material = {.friction = 5, .density = 1000}};

}  // namespace

ClonoVolcan::ClonoVolcan(GameState& level)
    : CellHazard(level, "volcan", Constants::CLONOVOLCAN_Z, BODY), anim_("volcan_in") {
  view.addChild(anim_);
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) { animationOver(clip); });
}

void ClonoVolcan::initialize(const Params& params) {
  startAt({params.x, Constants::GAME_FLOOR - height() / 2});
  framesLeft_ = frames(Constants::VOLCAN_DURATION);
  anim_.show("volcan_in");
}

void ClonoVolcan::update(Seconds timeDelta) {
  if (framesLeft_-- == 0) {
    // Cleared before the closing clip, so the vent does no harm while it goes out.
    hurts = false;
    anim_.show("volcan_out");
  }
  anim_.update(timeDelta);
}

void ClonoVolcan::animationOver(std::string_view clip) {
  if (clip == "volcan_in") anim_.show("volcan_idle", true);
  if (clip == "volcan_out") kill = true;
}

}  // namespace game
