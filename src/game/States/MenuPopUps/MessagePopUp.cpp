/*
 * Lays out a panel with its buttons and texts below the middle of the panel's top edge, which is
 * the box's origin. Both buttons go through declineTriggered(), which plays the sound and hides
 * the pop-up; accept then dispatches onAccept.
 */
#include "game/States/MenuPopUps/MessagePopUp.h"

#include <cmath>

#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr double TEXT_WIDTH = 350;
constexpr double BUTTONS_ABOVE_BOTTOM = 17;
constexpr double BUTTON_TO_MIDDLE = 10;

}  // namespace

MessagePopUp::MessagePopUp(Guard guard, double panelStretch)
    : MenuPopUp(Kind::message, guard),
      panel_(box.add<Image>(texture("bg_alert"))),
      btnAccept_(MenuKit::addButton(box, "btn_accept")),
      btnDecline_(MenuKit::addButton(box, "btn_decline")) {
  panel_.alignPivot(HAlign::center, VAlign::top);
  panel_.scaleY = panelStretch;
  btnAccept_.y = btnDecline_.y = std::trunc(panel_.height() - BUTTONS_ABOVE_BOTTOM);
  // A button 61 wide goes to -30 - 10 = -40, and openWith() mirrors that to 40 for the accept
  // button.
  btnDecline_.x = -std::trunc(btnDecline_.width() / 2) - BUTTON_TO_MIDDLE;
  btnAccept_.onTriggered.add(*this, [this] { acceptTriggered(); });
  btnDecline_.onTriggered.add(*this, [this] { declineTriggered(); });

  // open() centres the box on the screen by its bounds, so their middle is where the screen's
  // centre will be.
  spBehind.y = box.localBounds().center().y;
  box.addChildAt(spBehind, 0);
}

TextField& MessagePopUp::addText(double height, double offset, TextFormat format) {
  const Vec2 at{0, panel_.height() / 2 + offset};
  return *texts_.emplace_back(&MenuKit::addText(box, {TEXT_WIDTH, height}, at, std::move(format)));
}

void MessagePopUp::openWith(bool decline) {
  // The language may have changed since the texts were made.
  for (TextField* text : texts_) text->format.font = Main::fontText;
  btnDecline_.visible = decline;
  btnAccept_.x = decline ? -btnDecline_.x : 0;
  open();
}

void MessagePopUp::acceptTriggered() {
  if (!touchable) return;
  // Hiding clears `touchable`, so a second press finds nothing to accept; onHide is dispatched
  // before onAccept.
  declineTriggered();
  onAccept.dispatch();
}

void MessagePopUp::declineTriggered() {
  if (!touchable) return;
  playSound("button_accept");
  hide();
}

}  // namespace game
