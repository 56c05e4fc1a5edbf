/*
 * Plays a warning in which an arrow and a figure run side by side on one clock. The figure's part
 * is a chain where the end of each tween starts the next: in for 0.4 s, trembling for 0.7 s, out
 * for 0.4 s, so 1.5 s in all, while the arrow goes after 1 s. `enter` sets `facing_` and
 * `gluckX_`, which `stressGluck` needs to send him back the way he came.
 */
#include "game/GameElements/HUD/RainWarning.h"

#include "game/Constants.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using Constants::DEDE_LLUVIA_SCALE;
using Constants::STAGE_WIDTH;

constexpr double ARROW_Y = 64;
constexpr Seconds ARROW_TIME = 1s;
constexpr Vec2 GLUCK_STOP{80, 120};  // From his side of the arena.
constexpr double ENTRY_STRETCH = 2;
constexpr double TREMBLE = 4;
constexpr Seconds SLIDE_TIME = 0.4s;
constexpr Seconds TREMBLE_TIME = 0.7s;

AnimationSequence& addArrow(Sprite& parent, Juggler& clock) {
  auto& arrow = parent.add<AnimationSequence>(clock, atlas("game"), "rain_indicator", true);
  arrow.alignPivot(HAlign::center, VAlign::top);
  arrow.y = ARROW_Y;
  arrow.visible = false;
  return arrow;
}

}  // namespace

RainWarning::RainWarning(Juggler& clock)
    : clock_(clock),
      rainArrowL_(addArrow(*this, clock)),
      rainArrowR_(addArrow(*this, clock)),
      gluck_(add<Image>()) {
  gluck_.visible = false;
}

void RainWarning::show(Direction side, double rainX) {
  playSound("wonderboy_rain_arrow");
  playSound("cel_lluvia_dede_in");

  AnimationSequence& arrow = side == Direction::left ? rainArrowL_ : rainArrowR_;
  arrow.x = rainX;
  arrow.visible = true;
  clock_.delayCall(*this, ARROW_TIME, [this] { rainArrowL_.visible = rainArrowR_.visible = false; });

  enter(side);
}

void RainWarning::enter(Direction side) {
  facing_ = side == Direction::left ? 1 : -1;
  const double edge = side == Direction::left ? 0 : STAGE_WIDTH;

  gluck_.texture = texture("dede_pointing");
  gluck_.alignPivot();
  gluck_.scaleX = facing_ * ENTRY_STRETCH;
  gluck_.scaleY = DEDE_LLUVIA_SCALE;
  // The stretch is set before this, as the width includes it: he starts just outside the edge.
  gluckX_ = std::trunc(edge - facing_ * gluck_.width() / 2);
  gluck_.setPosition(gluckX_, GLUCK_STOP.y);
  gluck_.visible = true;

  // A tween left from an earlier warning would fight this one over his place.
  clock_.removeTweens(gluck_);
  clock_.tween(gluck_, SLIDE_TIME, Ease::easeOut)
      .to(gluck_.x, edge + facing_ * GLUCK_STOP.x)
      .to(gluck_.scaleX, facing_ * DEDE_LLUVIA_SCALE)
      .onUpdate([this] { wiggleGluck(); })
      .onComplete([this] { waitToStress(); });
}

void RainWarning::wiggleGluck() {
  // Back to the middle first, or the random steps would add up and he would drift. The pivot moves
  // because x belongs to the slide.
  gluck_.alignPivot();
  gluck_.pivotX += rng().between(-TREMBLE, TREMBLE);
  gluck_.pivotY += rng().between(-TREMBLE, TREMBLE);
}

void RainWarning::waitToStress() {
  // This tween changes no property: it is a timer that wiggles him as it runs.
  clock_.tween(gluck_, TREMBLE_TIME).onUpdate([this] { wiggleGluck(); }).onComplete([this] {
    stressGluck();
  });
}

void RainWarning::stressGluck() {
  playSound("cel_lluvia_dede_out");
  gluck_.texture = texture("dede_scared");
  // Clears the last wiggle and centres the new picture.
  gluck_.alignPivot();
  clock_.tween(gluck_, SLIDE_TIME, Ease::easeIn)
      .to(gluck_.x, gluckX_)
      .to(gluck_.scaleX, facing_)
      .onComplete([this] { gluck_.visible = false; });
}

}  // namespace game
