/*
 * Runs a gate through its rounds: goDown restores its lives and lowers it, open starts a shiver,
 * and expulse ends the shiver by creating an escort at the mouth. lastimar takes lives only in the
 * normal phase, and after the last one updateHurt sends the gate up by itself. update advances the
 * frame counters, of which the hurt and mouth ones rest at -1, while tweens on the level's juggler
 * do the travelling.
 */
#include "game/GameElements/Bosses/ClonoCompuerta.h"

#include "engine/audio/SoundManager.h"
#include "game/Shortcuts.h"
#include "game/States/GameStates/BossGameState.h"

namespace game {
namespace {

constexpr int TOTAL_LIVES = 3;
constexpr double HIDDEN_Y = -70;
constexpr double LOWEST_Y = 110;
constexpr double TENTACLE_Y = -20;
constexpr double MOUTH_DEPTH = 0.14;  // As a share of the whole picture's height.
constexpr double ANIM_FPS = 15;
constexpr Seconds FLIGHT_TIME = 3s;  // Of one that has been shot down.

constexpr int DYING_TIME = frames(6);
constexpr int SHIVER_TIME = frames(30);
constexpr int GAPING_TIME = frames(10);

constexpr auto OPEN = "clono_compuerta_open";
constexpr auto CLOSE = "clono_compuerta_close";
constexpr auto HURT = "clono_compuerta_hurt";
constexpr auto SPIT_SOUND = "boss1_compuerta_spit";

}  // namespace

ClonoCompuerta::ClonoCompuerta(BossGameState& level, double startX, Direction direction)
    : BossPart(level, {}, hanging(80, 100), TOTAL_LIVES),
      direction_(direction),
      anim_(view.add<ActorAnimation>("Boss", CLOSE)) {
  static constexpr Breath BREATHING[]{{0.5s, {0.98, 1}}, {0.5s, {1, 0.98}}};
  const bool right = direction == Direction::right;
  Image& tentacle = view.add<Image>(texture("clono_compuerta_tentacle"));
  tentacle.alignPivot(HAlign::center, VAlign::bottom);
  tentacle.y = TENTACLE_Y;
  // The initializer list added the hatch before there was a tentacle, so it is added again to be
  // drawn over it.
  view.addChild(anim_);
  view.scaleX = right ? -1 : 1;
  esbirroOffset_ = {right ? 14.0 : -12.0, MOUTH_DEPTH * view.height()};
  setPosition({startX, HIDDEN_Y});

  anim_.fps = ANIM_FPS;
  anim_.onAnimationComplete.add(*this, [this](std::string_view clip) {
    // A hit can interrupt the open mouth. The mouth's counter runs on under the hurt clip, so it
    // tells which clip to return to.
    if (clip == HURT) anim_.play(contExpulsing_ >= 0 ? OPEN : CLOSE);
  });
  breathe(anim_, BREATHING, right ? 0 : 1);
}

void ClonoCompuerta::update(Seconds timeDelta) {
  if (contHurted_ >= 0) updateHurt();
  if (state == Phase::normal) updateSpitting();
  anim_.update(timeDelta);
}

void ClonoCompuerta::updateHurt() {
  ++contHurted_;
  if (state == Phase::dead && contHurted_ == DYING_TIME) {
    contHurted_ = -1;
    goUp(0s, FLIGHT_TIME);
    anim_.play(OPEN);
  } else if (state == Phase::normal && contHurted_ > frames(Constants::TIME_COMPUERTA_HURTED)) {
    contHurted_ = -1;
  }
}

void ClonoCompuerta::updateSpitting() {
  placeView({}, true);
  if (trembling && ++contTrembling_ > SHIVER_TIME) expulse();
  // expulse sets the counter to 0 and this line counts it in the same update, so with a
  // GAPING_TIME of 10 the mouth closes nine updates after the escort.
  if (contExpulsing_ >= 0 && ++contExpulsing_ == GAPING_TIME) {
    contExpulsing_ = -1;
    anim_.play(CLOSE);
  }
}

void ClonoCompuerta::open() {
  trembling = true;
  contTrembling_ = 0;
  playSound(SPIT_SOUND);
}

void ClonoCompuerta::expulse() {
  trembling = false;
  contExpulsing_ = 0;
  anim_.play(OPEN);
  level_.createClonoEsbirroRandom1(direction_, position() + esbirroOffset_);
}

void ClonoCompuerta::lastimar(int livesDown) {
  if (!exposed() || !loseLives(livesDown)) return;
  anim_.play(HURT);
  if (lives > 0) return playSound("boss1_compuerta_hit");
  state = Phase::dead;
  // updateSpitting stops placing the view once the phase is dead, so it is centred here.
  view.setPosition(0, 0);
  // The shiver ends with the gate: its counter stands still outside the normal phase, and goDown
  // clears the flag.
  if (trembling) sounds().stopSound(SPIT_SOUND);
  playSound("boss1_compuerta_die");
}

Tween& ClonoCompuerta::moveTo(double targetY, Seconds time) {
  // Drops a move that is still running or waiting out its delay, so that two tweens never pull at
  // y.
  level_.gameJuggler.removeTweens(*this);
  return level_.gameJuggler.tween(*this, time, Ease::easeOutElastic).to(y, targetY);
}

void ClonoCompuerta::goDown(Seconds delay) {
  if (std::exchange(state, Phase::normal) == Phase::normal) return;
  trembling = false;
  lives = TOTAL_LIVES;
  contExpulsing_ = contHurted_ = -1;
  moveTo(LOWEST_Y, MOVE_TIME).delay(delay).onStart([] { playSound("boss1_compuerta_in"); });
  anim_.play(CLOSE);
}

void ClonoCompuerta::goUp(Seconds delay, Seconds time) {
  // A gate that is rising already keeps its tween: one shot down goes on at its 3 seconds when a
  // call with the usual 5 arrives.
  if (std::exchange(state, Phase::goingUp) == Phase::goingUp) return;
  moveTo(HIDDEN_Y, time).delay(delay).onStart([] { playSound("boss1_compuerta_out"); });
}

void ClonoCompuerta::goUpAndDie() {
  moveTo(HIDDEN_Y, MOVE_TIME).onComplete([this] { kill = true; });
}

}  // namespace game
