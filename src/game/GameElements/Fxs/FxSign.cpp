/*
 * Plays each banner as a chain of clips on one animation. The constructor starts a chain; show
 * plays a clip at the scale given in STEPS, and the end of that clip brings animationOver, which
 * shows the next one or hides the sign. The level_x chain leads on to the ready_go chain.
 */
#include "game/GameElements/Fxs/FxSign.h"

#include <algorithm>

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

struct BannerStep {
  std::string_view clip;
  double scale;
  std::string_view next;  // Empty for the last of a banner.
};

constexpr BannerStep STEPS[] = {
    {"ready_go_1", 2, "ready_go_2"}, {"ready_go_2", 1, ""},       {"level_x1", 1, "level_x2"},
    {"level_x2", 2, "level_x3"},     {"level_x3", 1, "level_x4"}, {"level_x4", 2, ""},
    {"clear_1", 2, "clear_2"},       {"clear_2", 1, "clear_3"},   {"clear_3", 2, ""},
};

// Every clip that is shown needs a row in STEPS, since the search result is dereferenced as found.
const BannerStep& stepOf(std::string_view clip) {
  return *std::find_if(std::begin(STEPS), std::end(STEPS),
                       [clip](const BannerStep& step) { return step.clip == clip; });
}

}  // namespace

FxSign::FxSign(GameState& level, bool levelX) : gameState_(level), animGo_("game3", "ready_go_1") {
  animGo_.addAtlas(atlas("game2"));
  animGo_.onAnimationComplete.add(*this, [this](std::string_view clip) { animationOver(clip); });
  view.addChild(animGo_);
  if (levelX) {
    show("level_x1");
    playSound("level_x");
  } else {
    animateReady();
  }
}

void FxSign::animateReady() {
  show("ready_go_1");
  playSound("ready_go");
}

void FxSign::animateCleared() {
  show("clear_1");
  playSound("world_cleared");
}

void FxSign::show(std::string_view clip) {
  visible = true;
  animGo_.play(clip);
  // Aligned after play, so that the pivot is taken from the new clip.
  animGo_.alignPivot();
  animGo_.setScale(stepOf(clip).scale);
}

void FxSign::animationOver(std::string_view clip) {
  // For example, clear_1 leads to clear_2 and clear_3, whose empty next ends the banner.
  if (const std::string_view next = stepOf(clip).next; !next.empty()) return show(next);
  visible = false;
  if (clip == "level_x4") gameState_.gameJuggler.delayCall(*this, 0.5s, [this] { animateReady(); });
}

}  // namespace game
