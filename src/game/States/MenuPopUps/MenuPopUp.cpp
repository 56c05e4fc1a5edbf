/*
 * Runs a pop-up's cycle from hidden to open and back. open() attaches the backdrop and then the
 * box, so that the box lies on top, and hide() detaches both, which lets the same object be opened
 * again. Touches count between the two, from the end of the guard time if there is one.
 */
#include "game/States/MenuPopUps/MenuPopUp.h"

#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr Seconds GUARD_TIME = 0.4s;

}  // namespace

MenuPopUp::MenuPopUp(Kind kind, Guard guard)
    : backdrop_(Main::SCREEN_WIDTH, Main::SCREEN_HEIGHT, BLACK), guard_(guard) {
  touchable = false;
  backdrop_.alpha = kind == Kind::chooser ? 0.6 : 0.7;
  if (kind != Kind::chooser) return;
  backdrop_.onTouch.add(*this, [this](const Touch& touch) {
    // A cancelled touch is no tap, and leaves the chooser open.
    if (touch.phase == TouchPhase::ended && !touch.cancelled) hide();
  });
}

void MenuPopUp::open(Seconds time) {
  playSound("pop_up");
  // The whole stage, since the screen's metrics are cut to whole units and may leave a sliver.
  const Rect screen = Main::getInstance().stage.visibleArea();
  backdrop_.setPosition(screen.x, screen.y);
  backdrop_.setWidth(screen.width);
  backdrop_.setHeight(screen.height);

  MenuKit::center(box, Main::SCREEN_CENTER, 0.5);
  box.alpha = 0;
  globalJuggler().tween(box, time, Ease::easeOutElastic).to(box.scaleX, 1).to(box.scaleY, 1).to(box.alpha, 1);
  addChild(backdrop_);
  addChild(box);

  showing_ = true;
  touchable = guard_ == Guard::none;
  if (!touchable) globalJuggler().delayCall(box, GUARD_TIME, [this] { touchable = true; });
}

void MenuPopUp::hide() {
  if (!showing_) return;
  // A box hidden while it still springs open would otherwise go on being scaled.
  globalJuggler().removeTweens(box);
  removeChildren();
  showing_ = false;
  touchable = false;
  // Comes last, so that a listener finds the pop-up hidden and may open it again.
  onHide.dispatch();
}

}  // namespace game
