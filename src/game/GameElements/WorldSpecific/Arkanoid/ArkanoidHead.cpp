/*
 * Runs a cycle of attacking, hiding, teleporting out and coming back on the other side, until the
 * seventh spit ends it. Two things drive the state: step counts frames in the timed states, and
 * faceOver moves on when a clip of the face ends. The back and the eyes play their own clips
 * alongside, but never change the state. Rounds alternate between one spit and a pair of vomits,
 * each announced through onAction. The owner must call activate to end the wait after start, and
 * cheer to bring on the kisses.
 */
#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidHead.h"

#include <array>

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr auto SHEET = "Arkanoid2";
constexpr Vec2 HOME{360, 121};
constexpr Vec2 MOUTH{13, 50};
constexpr double LEFT_SIDE = 80;
constexpr double RIGHT_SIDE = 340;
constexpr double SIDE_WIDTH = 60;

// The stage of her globe at each of the seven spits.
constexpr std::array ARRAY_STATES{0, 1, 2, 3, 3, 4, 5};

// In frames at 30 a second.
constexpr int TIME_TO_APPEAR = 145;
constexpr int TIME_TO_ACTION = 30;
constexpr int TIME_TO_SECOND_SPIT = 10;
constexpr int TIME_TO_END_SPIT = 58;
constexpr int TIME_TO_END_VOMIT = 24;
constexpr int TIME_TO_HIDE = 15;

constexpr double RISE = 48;
constexpr Seconds RISE_TIME = 0.5s;
constexpr double BOB = 10;
constexpr Seconds BOB_TIME = 0.8s;

}  // namespace

ArkanoidHead::ArkanoidHead(GameState& level)
    : GameObject("arkanoid_head", Constants::WORLD_CHARACTER_Z),
      level_(level),
      back_(SHEET, "head_back_idle"),
      eyes_(SHEET, "head_eyes_0_idle"),
      anim_(SHEET, "head_idle") {
  setPosition(HOME);
  visible = false;
  for (ActorAnimation* layer : {&back_, &eyes_, &anim_}) view.addChild(*layer);

  back_.onAnimationComplete.add(*this, [this](std::string_view clip) {
    if (clip.ends_with("teleport_in")) back_.show("head_back_idle", true);
    if (clip.ends_with("teleport_out")) back_.visible = false;
  });
  eyes_.onAnimationComplete.add(*this, [this](std::string_view clip) {
    if (clip.ends_with("teleport_in")) eyes_.show(eyesClip("idle"), true);
    if (clip.ends_with("teleport_out")) eyes_.visible = false;
  });
  anim_.onAnimationComplete.add(*this, [this](std::string_view clip) { faceOver(clip); });
}

void ArkanoidHead::start() {
  state_ = HeadState::starting;
  teleportIn();
  movesUnderPause = true;
  // Bobs offsetY and not y, which teleportIn is tweening at the same time.
  globalJuggler().tween(*this, BOB_TIME, Ease::easeInOut).to(offsetY, BOB).repeat(Tween::FOR_EVER).reverse();
}

void ArkanoidHead::cheer() {
  state_ = HeadState::teleporting_in_finished;
  x = HOME.x;
  inverted = false;
  teleportIn();
}

Vec2 ArkanoidHead::mouth() const { return {inverted ? x + MOUTH.x : x - MOUTH.x, y + MOUTH.y}; }

void ArkanoidHead::update(Seconds timeDelta) {
  step();
  for (ActorAnimation* layer : {&back_, &eyes_, &anim_}) layer->update(timeDelta);
}

// The counter runs on from `hide` into `hidden`, and from `finished` into `kiss`.
void ArkanoidHead::step() {
  using enum HeadState;
  switch (state_) {
    case idle:
      // The attack does not begin here: attack_start lasts until the running head_idle clip ends
      // and faceOver calls startAttack.
      if (counterPasses(TIME_TO_ACTION)) restartCounter(attack_start);
      break;
    case attack:
      if (counterPasses(timeToEndAttack_)) endAttack();
      break;
    case idle_second_attack:
      if (!counterPasses(TIME_TO_SECOND_SPIT)) break;
      restartCounter(attack_start);
      // The face still has its attack clip, and only the end of a head_idle clip leads out of
      // attack_start.
      anim_.show("head_idle");
      break;
    case hide:
      if (counterPasses(TIME_TO_HIDE)) teleportOut(teleporting_out);
      break;
    case hidden:
      // The count is already past 15 from `hide`, so she stays hidden for about 130 frames at 30 a
      // second, not 145.
      if (counterPasses(TIME_TO_APPEAR)) changeSides();
      break;
    case finished:
      if (counterPasses(TIME_TO_HIDE)) teleportOut(teleporting_out_finished);
      break;
    case kiss:
      // Here too the count starts beyond 15, which leaves about 15 frames before the first kiss.
      if (!counterPasses(TIME_TO_ACTION)) break;
      state_ = kissing;
      anim_.show("head_kiss", true);
      playSound("arkanoid_head_kiss");
      break;
    default: break;
  }
}

// Counts as well as tests, so it may be called only once in a step.
bool ArkanoidHead::counterPasses(int framesAt30) { return ++contState_ > frames(framesAt30); }

void ArkanoidHead::restartCounter(HeadState next) {
  contState_ = 0;
  state_ = next;
}

void ArkanoidHead::startAttack() {
  // The counter still stands at 0 from the change to attack_start, which does not count, so the
  // time of the attack is measured from here.
  state_ = HeadState::attack;
  anim_.show("head_attack_out");
  playSound(doSpit_ ? "arkanoid_head_spits_a_lot" : "arkanoid_head_spits_big");
  if (doSpit_) {
    timeToEndAttack_ = TIME_TO_END_SPIT;
    doFirstVomit_ = true;
    onAction.dispatch(HeadAction::spit);
  } else if (doFirstVomit_) {
    doFirstVomit_ = false;
    // Replaces the `attack` set above, so this vomit ends by TIME_TO_SECOND_SPIT and leads to
    // vomit_2 without hiding in between.
    state_ = HeadState::idle_second_attack;
    onAction.dispatch(HeadAction::vomit_1);
  } else {
    timeToEndAttack_ = TIME_TO_END_VOMIT;
    onAction.dispatch(HeadAction::vomit_2);
  }
}

void ArkanoidHead::endAttack() {
  restartCounter(HeadState::hide);
  // At the seventh spit clonoStateN_ is 6 and must not grow: ARRAY_STATES.at(7) would throw.
  if (doSpit_ && clonoStateN_ + 1 == std::ssize(ARRAY_STATES)) {
    state_ = HeadState::finished;
    // Set before the face is shown below, so that faceClip already picks the clean clip.
    clean_ = true;
    eyes_.visible = false;
  } else if (doSpit_) {
    ++clonoStateN_;
    eyes_.show(eyesClip("idle"), true);
  }
  // After a spit the next round is vomits, and after the vomits a spit.
  doSpit_ = !doSpit_;
  anim_.show(faceClip("idle"), true);
}

void ArkanoidHead::changeSides() {
  restartCounter(HeadState::teleporting_in);
  inverted = !inverted;
  // Inverted she lands between 80 and 140, otherwise between 340 and 400.
  x = (inverted ? LEFT_SIDE : RIGHT_SIDE) + rng().next() * SIDE_WIDTH;
  teleportIn();
}

// The caller must set the state first, because faceOver chooses what follows from it: waiting,
// idle or kiss.
void ArkanoidHead::teleportIn() {
  teleport("teleport_in");
  // Starts 48 below her place and rises from 169 to 121 in half a second.
  y = HOME.y + RISE;
  level_.gameJuggler.tween(*this, RISE_TIME, Ease::easeOut).to(y, HOME.y);
  visible = back_.visible = true;
  eyes_.visible = !clean_;
}

void ArkanoidHead::teleportOut(HeadState next) {
  state_ = next;
  teleport("teleport_out");
}

void ArkanoidHead::teleport(std::string_view way) {
  playSound(fmt::format("arkanoid_head_{}", way));
  back_.show(fmt::format("head_back_{}", way));
  eyes_.show(eyesClip(way));
  anim_.show(faceClip(way));
}

void ArkanoidHead::faceOver(std::string_view clip) {
  using enum HeadState;
  // Compares only the ending, so the clean clips match as well.
  if (clip.ends_with("teleport_in")) {
    if (state_ == starting) state_ = waiting;
    if (state_ == teleporting_in) state_ = idle;
    if (state_ == teleporting_in_finished) state_ = kiss;
    anim_.show(faceClip("idle"), true);
  } else if (clip.ends_with("teleport_out")) {
    visible = false;
    if (state_ == teleporting_out) state_ = hidden;
    // Nothing in this class leaves this state by itself; she stays hidden until the owner calls
    // cheer.
    if (state_ == teleporting_out_finished) onAction.dispatch(HeadAction::finished);
  } else if (clip == "head_idle" && state_ == attack_start) {
    startAttack();
  } else if (clip == "head_kiss") {
    // The clip loops, and the sound is played again at the end of each round.
    playSound("arkanoid_head_kiss");
  }
}

std::string ArkanoidHead::faceClip(std::string_view move) const {
  return fmt::format("head{}_{}", clean_ ? "_clean" : "", move);
}

std::string ArkanoidHead::eyesClip(std::string_view move) const {
  return fmt::format("head_eyes_{}_{}", ARRAY_STATES.at(clonoStateN_), move);
}

}  // namespace game
