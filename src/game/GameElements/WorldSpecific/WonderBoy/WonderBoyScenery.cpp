/*
 * Builds three pieces of decoration, of which only the eruption has a course to run: start shows
 * the hidden picture and plays the first clip, and each clip that completes calls animationOver,
 * which moves on and tells the listeners of onChanged.
 */
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoyScenery.h"

#include "engine/display/Image.h"
#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {

WonderBoyEruption::WonderBoyEruption(Vec2 at)
    : GameObject("eruption", Constants::OVERBG_Z), anim_("WonderBoy", "eruption_start") {
  anim_.stop();
  view.addChild(anim_);
  // The caller gives the top left corner, but the position is the middle: a 40 by 60 picture at
  // (100, 50) is placed at (120, 80).
  setPosition(at + Vec2{anim_.width() / 2, anim_.height() / 2});
  visible = false;
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) { animationOver(clip); });
}

void WonderBoyEruption::start() {
  visible = true;
  anim_.show("eruption_start");
  playSound("wonderboy_volcano");
}

void WonderBoyEruption::animationOver(std::string_view clip) {
  if (clip == "eruption_start") {
    // The next clip is chosen before the dispatch, so a listener that asks rumbling() meets the
    // new state.
    anim_.show("eruption_end");
    onChanged.dispatch(EruptionPhase::start);
  } else if (clip == "eruption_end") {
    onChanged.dispatch(EruptionPhase::end);
  }
}

WonderBoySign::WonderBoySign(Vec2 at, int level, bool mirrored)
    : GameObject("wonderboy_sign", Constants::PLATFORM_Z) {
  auto& board = view.add<Image>(texture(fmt::format("bg_cartel_0{}", level)));
  board.alignPivot(HAlign::center, VAlign::bottom);
  setPosition(at);
  inverted = mirrored;
}

WonderBoyCandle::WonderBoyCandle(Vec2 at, bool mirrored)
    : GameObject("wonderboy_candle", Constants::OVERBG_Z), anim_("WonderBoy", "bgEnd_candle") {
  anim_.show("bgEnd_candle", true);
  view.addChild(anim_);
  setPosition(at);
  inverted = mirrored;
}

}  // namespace game
