/*
 * Makes one picture flicker: start shows it, and update then steps through the pictures, flips it
 * on alternate axes and moves it about.
 */
#include "game/GameElements/HUD/ErrorGlitch.h"

#include <fmt/format.h>

#include "game/GameElements/HUD/Placing.h"

namespace game {
namespace {

constexpr int PICTURES = 4;

}  // namespace

// Shrinking the arena by the pivot keeps the picture inside: a pivot of 20 lets x run from 20 to
// the width less 20.
ErrorGlitch::ErrorGlitch(double arenaWidth, double arenaHeight)
    : img_(addCentred(*this, "glitch_0")),
      range_(
          Rect{0, 0, arenaWidth, arenaHeight}.inflated(-std::trunc(img_.pivotX), -std::trunc(img_.pivotY))) {
  touchable = visible = false;
}

void ErrorGlitch::start() {
  currentN_ = rng().below(PICTURES);
  changeX_ = false;
  visible = true;
}

void ErrorGlitch::update(int count) {
  if (count % frames(1) != 0) return;
  currentN_ = (currentN_ + 1) % PICTURES;
  img_.texture = texture(fmt::format("glitch_{}", currentN_));

  // A flip also restores a width that was halved.
  double& flipped = changeX_ ? img_.scaleX : img_.scaleY;
  // 1, 0.5 and -0.5 become -1; -1 becomes 1.
  flipped = flipped == -1 ? 1 : -1;
  changeX_ = !changeX_;

  // On these counts the picture changes but stays where it is.
  if (count % frames(2) == 0) return;
  img_.x = rng().between(range_.x, range_.right());
  img_.y = rng().between(range_.y, range_.bottom());
  if (rng().chance(0.5)) img_.scaleX /= 2;
}

}  // namespace game
