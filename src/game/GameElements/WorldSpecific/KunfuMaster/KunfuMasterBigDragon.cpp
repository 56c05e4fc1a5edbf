/*
 * Alternates fire and growls as a head that slides in from above and out again. update() counts
 * idle frames and calls attack(), which shows an "_in" clip; when that ends, animationOver()
 * dispatches onAction, shows the matching "_out" clip and starts the withdrawal, and the end of
 * that clip brings back idle. So the clips' suffixes drive the sequence, with slides and sounds
 * timed beside them on gameJuggler. kiss() stands outside this loop, as its clip has no such
 * suffix.
 */
#include "game/GameElements/WorldSpecific/KunfuMaster/KunfuMasterBigDragon.h"

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr int TIME_TO_ACTION = frames(180);
constexpr double IN_THE_SKY = -230;
constexpr Vec2 KISS_REACH{-46, -66};
constexpr Seconds LEAN_TIME = 0.5s;
constexpr Seconds LONG_APPROACH = 0.7s;  // Before a growl or the kiss it keeps everybody waiting.

}  // namespace

// The clips hold the head alone, facing left. The neck is one picture, and both slide in together.
KunfuMasterBigDragon::KunfuMasterBigDragon(GameState& level, Vec2 at)
    : GameObject("big_dragon", Constants::WORLD_CHARACTER_Z),
      gameState_(level),
      anim_("KunfuMaster2", "big_dragonl_attack1_in") {
  setPosition(at);
  view.add<Image>(texture("big_dragon_neck")).alignPivot();
  view.addChild(anim_);
  anim_.addAtlas(atlas("KunfuMaster"));
  anim_.stop();
  anim_.onAnimationComplete.add(*this, [this](std::string_view clip) { animationOver(clip); });
  visible = false;
}

void KunfuMasterBigDragon::update(Seconds timeDelta) {
  if (state_ == Mode::idle && ++contState_ > TIME_TO_ACTION) {
    contState_ = 0;
    // The turn comes with fire, not with the growl, so after start() the order is fire, growl,
    // turn, fire, growl. It must precede attack(), which picks the clip by side and overwrites
    // doFire_.
    if (doFire_) inverted = !inverted;
    attack(doFire_ ? Mode::fire : Mode::growl);
  }
  anim_.update(timeDelta);
}

void KunfuMasterBigDragon::attack(Mode action) {
  state_ = action;
  doFire_ = action != Mode::fire;
  if (action == Mode::fire) {
    play("_attack1_in");
    leanIn(0s);
    soundAfter(0s, "move_short");
    soundAfter(0.5s, "hold");
    soundAfter(0.55s, "fire");
  } else {
    play("_attack2_in");
    approachSlowly();
  }
}

void KunfuMasterBigDragon::kiss() {
  state_ = Mode::kiss;
  inverted = false;  // Dede hangs on the left.
  anim_.show("big_dragon_kiss");
  approachSlowly();
  // The slide down lasts from 0.7 to 1.2 s, so it has let go of offsetY before this tween moves it
  // from 2.26 to 3.26 s. The blink follows at 3.6 s.
  gameState_.gameJuggler.tween(*this, 1s, Ease::easeInOut)
      .delay(2.26s)
      .to(offsetX, KISS_REACH.x)
      .to(offsetY, KISS_REACH.y);
  soundAfter(3.6s, "blink");
}

void KunfuMasterBigDragon::approachSlowly() {
  leanIn(LONG_APPROACH);
  soundAfter(LONG_APPROACH, "move_large");
  soundAfter(2.26s, "hold");
}

void KunfuMasterBigDragon::play(std::string_view suffix) {
  anim_.show(fmt::format("big_dragon{}{}", inverted ? 'r' : 'l', suffix));
}

void KunfuMasterBigDragon::animationOver(std::string_view clip) {
  if (clip.ends_with("_attack1_in")) {
    onAction.dispatch(Mode::fire, inverted);
    play("_attack1_out");
    withdraw();
    soundAfter(0.75s, "move_large");
  } else if (clip.ends_with("_attack2_in")) {
    onAction.dispatch(Mode::growl, inverted);
    play("_attack2_out");
    withdraw();
    soundAfter(0s, "roar");
    soundAfter(0.86s, "move_short");
  } else if (clip.ends_with("_out")) {
    if (state_ != Mode::stand) state_ = Mode::idle;
    visible = false;
  }
}

void KunfuMasterBigDragon::leanIn(Seconds delay) {
  visible = true;
  offsetY = IN_THE_SKY;
  gameState_.gameJuggler.tween(*this, LEAN_TIME, Ease::easeOutBack).delay(delay).to(offsetY, 0);
}

// So as to be gone just when the clip ends.
void KunfuMasterBigDragon::withdraw() {
  // Measured on the clip now showing, so play() must come before withdraw(). A clip of 1.25 s
  // waits 0.75 s and slides for the last 0.5 s.
  const Seconds clipLength{anim_.numFrames() / anim_.fps};
  gameState_.gameJuggler.tween(*this, LEAN_TIME, Ease::easeInBack)
      .delay(clipLength - LEAN_TIME)
      .to(offsetY, IN_THE_SKY);
}

void KunfuMasterBigDragon::soundAfter(Seconds delay, std::string_view sound) {
  gameState_.gameJuggler.delayCall(*this, delay,
                                   [sound] { playSound(fmt::format("kunfumaster_bigdragon_{}", sound)); });
}

}  // namespace game
