/*
 * Flies a bullet along a straight line for a set number of frames. buildOf turns its kind into a
 * clip, size, speed and life, initialize turns those into a stride and a countdown, and update
 * spends them until kill is set.
 */
#include "game/GameElements/Clonocells/ClonoMoco.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

// Speeds and lives are for frames at 30 a second.
struct Build {
  std::string_view clip;
  double startingDistance = 25;
  double size = 1;
  int life = 80;
  double speed = 6;
  double spin = 0;  // One that does not spin trails behind its body.
};

Build buildOf(ClonoMoco::Kind kind) {
  using enum ClonoMoco::Kind;
  switch (kind) {
    // Faster but shorter-lived: 8 a frame for 40 frames is 320 of flight, against 6 times 80, or
    // 480, for the other kinds.
    case bala_canion: return {.clip = "clono_bala_canion", .size = 2, .life = 40, .speed = 8};
    case bala_bomba: return {.clip = "clono_bala_bomba", .startingDistance = 20, .spin = 0.05 * PI};
    case bala_x: return {.clip = "clono_bala_x"};
    default: return {.clip = "clono_escupitajo"};
  }
}

}  // namespace

ClonoMoco::ClonoMoco(GameState& level)
    : CellHazard(level, "moco", Constants::CEL_MOCO_Z, flying(Constants::WIDTH_MOCO, Constants::HEIGHT_MOCO)),
      anim_("clono_escupitajo") {
  view.addChild(anim_);
}

void ClonoMoco::initialize(const Params& params) {
  const Build build = buildOf(params.kind);
  startAt(params.at + Vec2::polar(build.startingDistance, params.inclination));
  stride_ = Vec2::polar(perFrame(build.speed), params.inclination);
  spin_ = perFrame(build.spin);
  framesLeft_ = frames(build.life);
  // Compared with the present width, not with 1, so a larger size from an earlier initialize is
  // undone too.
  if (const double side = Constants::WIDTH_MOCO * build.size; side != width()) resize(side, side);

  anim_.show(build.clip, true);
  // localBounds measures the clip on show, so this has to follow show.
  if (build.spin == 0) anim_.pivotX += anim_.localBounds().width / 4;
  anim_.rotation = params.inclination;
}

void ClonoMoco::update(Seconds timeDelta) {
  if (freezed) return;
  setPosition(position() + stride_);
  anim_.rotation += spin_;
  if (--framesLeft_ < 0) kill = true;
  anim_.update(timeDelta);
}

}  // namespace game
