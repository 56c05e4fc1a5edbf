/*
 * Takes a pill through growing, falling and bobbing at its resting height. start() sets up a side
 * pill, which bobs from the first frame, as onPositionY_ is true at once. makeLevelX() builds on
 * it but clears that flag, so update() leaves the pill hanging until spawned_ is set and then lets
 * it fall into the same bobbing. Picking it up passes its side on to the level.
 */
#include "game/GameElements/WorldSpecific/Pacman/PacmanPill.h"

#include <algorithm>

#include "game/Shortcuts.h"
#include "game/States/GameStates/PacmanGameState.h"

namespace game {
namespace {

constexpr int PILL_Z = 5;  // Behind the cells and the heroes.
constexpr double BOB_DEPTH = 5;
constexpr double BOB_STEP = 0.15;
constexpr double GRAVITY = 0.35;
constexpr Seconds GROWTH = 1.5s;
constexpr Seconds SPAWN_TIME = 1.4s;
constexpr int BLINK_BEAT = 5;
constexpr double SUPER_PILL_Y = Constants::GHOST_EYES_Y + 4;

}  // namespace

PacmanPill::PacmanPill(PacmanGameState& level)
    : Item(level, "fruit", {.size = {20, 20}, .layer = PILL_Z, .wraps = false, .type = BodyType::Kinematic}),
      level_(level),
      anim_("Pacman", "pill") {
  view.addChild(anim_);
}

void PacmanPill::initialize(const Params& params) {
  left_ = params.left;
  levelX_ = false;
  start();
}

void PacmanPill::start() {
  appear({left_ ? SIDE_INSET : Constants::STAGE_WIDTH - SIDE_INSET, ORIGINAL_Y}, true);
  decreaseAlpha_ = true;
  anim_.visible = true;
  offsetX = offsetY = 0;
  bajar_ = true;
  onPositionY_ = true;
  spawned_ = false;
  anim_.show("pill", true);
  anim_.setScale(0.1);
  movesUnderPause = true;
  globalJuggler().tween(*this, GROWTH, Ease::easeOutElastic).to(anim_.scaleX, 1).to(anim_.scaleY, 1);
  globalJuggler().delayCall(*this, SPAWN_TIME, [this] { spawned_ = true; });
  playSound("pacman_pill_spawn");
}

void PacmanPill::makeLevelX() {
  // Must come first: it puts the pill at its side, shows the ordinary clip and marks it as
  // resting, all of which the lines below replace.
  start();
  levelX_ = true;
  velCaida_ = 0;
  setPosition({Constants::STAGE_WIDTH_HALF, SUPER_PILL_Y});
  anim_.show("super_pill", true);
  onPositionY_ = false;
}

void PacmanPill::update(Seconds timeDelta) {
  ++existingCont;
  if (!levelX_) blink();
  if (onPositionY_) {
    bob();
  } else if (spawned_) {
    fall();
  }
  checkPicked();
  anim_.update(timeDelta);
}

// Shown for its first beats, then off and on, a beat each, for as long as it lies there.
void PacmanPill::blink() {
  if (existingCont % frames(BLINK_BEAT) != 0) return;
  if (decreaseAlpha_ && existingCont % frames(2 * BLINK_BEAT) == 0) {
    anim_.visible = false;
    decreaseAlpha_ = false;
  } else {
    anim_.visible = true;
    decreaseAlpha_ = true;
  }
}

void PacmanPill::bob() {
  // At 30 frames a second, steps of 0.15 take it from 246 to 251 in 34 frames, the last one cut
  // short by the clamp.
  if (bajar_) {
    y += perFrame(BOB_STEP);
    if (y >= ORIGINAL_Y + BOB_DEPTH) {
      y = ORIGINAL_Y + BOB_DEPTH;
      bajar_ = false;
    }
  } else {
    y -= perFrame(BOB_STEP);
    if (y <= ORIGINAL_Y) {
      y = ORIGINAL_Y;
      bajar_ = true;
    }
  }
}

void PacmanPill::fall() {
  // velCaida_ starts at 0 and grows after the move, so at that rate the first steps are 0, 0.35
  // and 0.7.
  y += perFrame(velCaida_);
  velCaida_ += perFrame(GRAVITY);
  if (y >= ORIGINAL_Y) {
    y = ORIGINAL_Y;
    onPositionY_ = true;
  }
}

void PacmanPill::pickItem(int player) {
  Item::pickItem(player);
  level_.activatePill(left_);
  playSound("pickup_item");
}

}  // namespace game
