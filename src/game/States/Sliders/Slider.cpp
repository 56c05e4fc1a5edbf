/*
 * Fades and slides a column of buttons in and out. The showing state flips at once, but the column
 * becomes touchable only when its slide in has finished. It stays visible until its slide out has
 * finished.
 */
#include "game/States/Sliders/Slider.h"

#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr double TOP_BUTTON_Y = -181.5;
constexpr double DIST = 46;
constexpr double HIDDEN_Y = 50;

// Takes over from a slide that is still running.
Tween& slide(Sprite& column, double y, double alpha) {
  playSound("pop_up");
  globalJuggler().removeTweens(column);
  return globalJuggler().tween(column, 0.2s, Ease::easeOut).to(column.y, y).to(column.alpha, alpha);
}

}  // namespace

Slider::Slider() {
  column_.visible = false;
  column_.touchable = false;
  addChild(column_);
}

Button& Slider::addButton(std::string_view picture) {
  // The children are counted before the new one joins: the first button lies at -181.5, the fourth
  // at -181.5 + 46 * 3 = -43.5.
  return MenuKit::addButton(column_, picture, {0, TOP_BUTTON_Y + DIST * column_.numChildren()});
}

void Slider::show() {
  if (showing_) return;
  showing_ = true;
  column_.visible = true;
  column_.y = HIDDEN_Y;
  column_.alpha = 0;
  slide(column_, 0, 1).onComplete([this] { column_.touchable = true; });
}

void Slider::hide() {
  if (!showing_) return;
  showing_ = false;
  slide(column_, HIDDEN_Y, 0).onComplete([this] { column_.touchable = column_.visible = false; });
}

}  // namespace game
