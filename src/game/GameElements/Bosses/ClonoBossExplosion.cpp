/*
 * Shows a looping explosion that moves to a random point of a rectangle each time its animation
 * completes. `explode` sets the area and starts it after a delay, and `stop` hides it until the
 * next call.
 */
#include "game/GameElements/Bosses/ClonoBossExplosion.h"

#include <fmt/format.h>

#include "game/General/Singleton.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

// All explosions take their sounds in one round.
struct Bangs : Singleton<Bangs> {
  static constexpr int COUNT = 3;
  int soundN = 1;
};

}  // namespace

ClonoBossExplosion::ClonoBossExplosion(int index)
    : anim_(add<AnimationSequence>(globalJuggler(), atlas("Boss"),
                                   index % 2 == 0 ? "fx_boss_explode_01" : "fx_boss_explode_02", true)) {
  anim_.alignPivot();
  anim_.onAnimationComplete.add(*this, [this](std::string_view) { jump(); });
  stop();
}

void ClonoBossExplosion::explode(const Rect& rect, Seconds delay, double scale) {
  setScale(scale);
  // Has to be set before `jump`, which picks its point from it.
  bossRect_ = rect;
  jump();
  globalJuggler().delayCall(*this, delay, [this] {
    anim_.resume();
    visible = true;
  });
}

void ClonoBossExplosion::stop() {
  globalJuggler().removeTweens(*this);
  anim_.stop();
  visible = false;
}

void ClonoBossExplosion::jump() {
  int& soundN = Bangs::getInstance().soundN;
  playSound(fmt::format("bosses_explosion_{}", soundN));
  // Goes 1, 2, 3 and back to 1, across all explosions, so neighbours do not repeat one bang.
  soundN = soundN % Bangs::COUNT + 1;
  x = rng().between(bossRect_.x, bossRect_.right());
  y = rng().between(bossRect_.y, bossRect_.bottom());
}

}  // namespace game
