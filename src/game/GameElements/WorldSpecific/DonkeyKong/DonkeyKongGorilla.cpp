/*
 * Runs the gorilla as a machine of stances driven from two sides. update() moves him while he
 * falls and counts his rests, while the end of each clip picks the next clip and sends out the
 * blows. The stance decides whether a new action may start; the chain of clips carries a begun one
 * to its end. At home he alternates punches and jumps, and as a guest he goes from the punches
 * straight into hops that carry him off the stage.
 */
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongGorilla.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

struct Variant {
  std::string_view sheet;
  int layer;
  double scale;
  double velY;  // These two by frames at 30 a second.
  double accelY;
};

constexpr double ART_SCALE = 0.66666666;
constexpr Variant AT_HOME{"DonkeyKong", Constants::WORLD_CHARACTER_Z, ART_SCALE * 1.15, 6, 2.5};
constexpr Variant AS_GUEST{"Tetris", Constants::BOSS_Z, ART_SCALE * 1.25, 40, 10};

constexpr double WAITING_Y = -10;
constexpr double SATURATION = 0.25;
constexpr int FIRST_REST = frames(45);
constexpr int REST = frames(130);
constexpr double GUEST_REST_SKIPPED = 0.75;
constexpr int HOPS_PER_JUMP = 4;
constexpr double LEFT_STRIDE = 30;
constexpr double RIGHT_STRIDE = 33;

constexpr const Variant& variant(bool tetris) { return tetris ? AS_GUEST : AT_HOME; }

}  // namespace

DonkeyKongGorilla::DonkeyKongGorilla(Vec2 landing, bool tetris)
    : GameObject("gorilla", variant(tetris).layer),
      tetris_(tetris),
      normalY_(landing.y + 1),
      velY_(variant(tetris).velY),
      timeToAction_(FIRST_REST),
      anim_(variant(tetris).sheet, "monkey_fall") {
  setPosition({landing.x, WAITING_Y});
  inverted = tetris;
  anim_.addAtlas(atlas("DonkeyKong2"));
  anim_.alignPivot(HAlign::center, VAlign::bottom);
  anim_.scaleY = variant(tetris).scale;
  anim_.scaleX = -anim_.scaleY;
  anim_.filter.saturation = SATURATION;
  anim_.stop();
  anim_.onAnimationComplete.add(*this, [this](std::string_view clip) { clipEnded(clip); });
  view.addChild(anim_);
}

void DonkeyKongGorilla::start() {
  state_ = Stance::fall;
  doPunch_ = true;
  timeToAction_ = FIRST_REST;
  anim_.play("monkey_fall");
}

// The guest enters his first rest with three quarters of it already counted. Were the rest 100,
// the count would start at 75 and he would act on the 26th update.
void DonkeyKongGorilla::activate() {
  state_ = Stance::idle;
  if (tetris_) contState_ = static_cast<int>(timeToAction_ * GUEST_REST_SKIPPED);
}

void DonkeyKongGorilla::win() {
  if (tetris_) return;
  state_ = Stance::win;
  anim_.play("monkey_win", true);
  playSound("donkeykong_trevor_hitchest_win");
}

void DonkeyKongGorilla::update(Seconds timeDelta) {
  if (state_ == Stance::fall) {
    fall();
  } else if (state_ == Stance::idle) {
    rest();
  }
  anim_.update(timeDelta);
}

void DonkeyKongGorilla::fall() {
  y += perFrame(velY_);
  velY_ += perFrame(variant(tetris_).accelY);
  if (y < normalY_) return;
  y = normalY_;
  // The stance changes before the signal goes out, so a listener that sets another one is not
  // overruled.
  state_ = Stance::bounce;
  onAction.dispatch(GorillaAction::bounce);
  anim_.play("monkey_bounce");
  playSound("donkeykong_trevor_fall");
}

void DonkeyKongGorilla::rest() {
  if (++contState_ <= timeToAction_) return;
  // Only the first rest has the shorter length; every later one takes REST.
  timeToAction_ = REST;
  contState_ = 0;
  if (doPunch_) {
    state_ = Stance::punch;
    anim_.play("monkey_punch_in1");
    playSound("donkeykong_trevor_hitchest");
  } else {
    startJump();
  }
  // The first action after start() is the punch, and the flag then makes them alternate. The guest
  // never comes back here, since his jumping does not return to idle.
  doPunch_ = !doPunch_;
}

// The punch runs in1, out1, in2, out2, in3, out3, with a blow at the end of each "in" clip. It
// goes by clip names and not by the stance, which is why standStill() does not cut it short.
void DonkeyKongGorilla::clipEnded(std::string_view clip) {
  if (clip == "monkey_bounce") {
    // Only an unchanged stance moves on. If activate() was called during the bounce, setting stand
    // here would undo it.
    if (state_ == Stance::bounce) state_ = Stance::stand;
    anim_.play("monkey_idle", true);
  } else if (clip == "monkey_punch_in1") {
    strike(GorillaAction::punch1, "donkeykong_trevor_hithands1y2", "monkey_punch_out1");
  } else if (clip == "monkey_punch_out1") {
    anim_.play("monkey_punch_in2");
  } else if (clip == "monkey_punch_in2") {
    strike(GorillaAction::punch2, "donkeykong_trevor_hithands1y2", "monkey_punch_out2");
  } else if (clip == "monkey_punch_out2") {
    anim_.play("monkey_punch_in3");
  } else if (clip == "monkey_punch_in3") {
    strike(GorillaAction::punch3, "donkeykong_trevor_hithands3", "monkey_punch_out3");
  } else if (clip == "monkey_punch_out3") {
    endPunch();
  } else if (clip == "monkey_jump_idle_left") {
    anim_.play("monkey_jump_idle_right");
    playSound("donkeykong_trevor_hitfeet2");
    if (tetris_) x += LEFT_STRIDE;
  } else if (clip == "monkey_jump_idle_right") {
    endHop();
  } else if (clip == "monkey_jump_end") {
    anim_.play("monkey_idle", true);
  } else if (clip == "monkey_win") {
    playSound("donkeykong_trevor_hitchest_win");
  }
}

void DonkeyKongGorilla::strike(GorillaAction blow, std::string_view sound, std::string_view recoil) {
  playSound(sound);
  onAction.dispatch(blow);
  anim_.play(recoil);
}

void DonkeyKongGorilla::endPunch() {
  if (tetris_) return startJump();
  // After standStill() the stance is no longer punch, and it must stay so, or the routine would
  // start again.
  if (state_ == Stance::punch) state_ = Stance::idle;
  anim_.play("monkey_idle", true);
}

void DonkeyKongGorilla::startJump() {
  state_ = Stance::jump;
  hop();
  playSound("donkeykong_trevor_hitfeet1");
}

void DonkeyKongGorilla::hop() {
  onAction.dispatch(GorillaAction::jump);
  anim_.play("monkey_jump_idle_left");
}

void DonkeyKongGorilla::endHop() {
  // He is removed once his middle is more than half his width past the right edge. Until then each
  // hop takes him 30 and then 33 to the right.
  if (tetris_ && x > Constants::STAGE_WIDTH + anim_.width() / 2) {
    kill = true;
    return;
  }
  playSound("donkeykong_trevor_hitfeet1");
  if (tetris_) {
    hop();
    // startJump() made the first hop before any was counted. The counts 1, 2 and 3 each add one,
    // and 4 ends the jump, which makes four hops.
    x += RIGHT_STRIDE;
  } else if (++jumpCont_ < HOPS_PER_JUMP) {
    hop();
  } else {
    jumpCont_ = 0;
    if (state_ == Stance::jump) state_ = Stance::idle;
    anim_.play("monkey_jump_end");
  }
}

}  // namespace game
