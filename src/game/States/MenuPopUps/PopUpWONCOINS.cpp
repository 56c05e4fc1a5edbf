/*
 * Shows the daily gift's amount and a bracketed explanation.
 */
#include "game/States/MenuPopUps/PopUpWONCOINS.h"

#include "game/Constants.h"
#include "game/General/Traduction.h"

namespace game {

using Traduction::getTrad;

PopUpWONCOINS::PopUpWONCOINS()
    : MessagePopUp(Guard::none),
      alertText(addText(20, -10, {.size = 14, .color = Constants::FONT_YELLOW})),
      alertSubText(addText(20, 8, {.size = 9})) {}

void PopUpWONCOINS::show(int coins) {
  if (showing()) return;
  // For 50 coins the line holds the translated words around 50, a full stop, then a line break and
  // a space.
  alertText.text =
      fmt::format("{} {} {}{}\n ", getTrad("you_have_won"), coins, getTrad("coins"), Traduction::fullStop());
  alertSubText.text = Traduction::bracketed(getTrad("daily_gift_explanation"));
  openWith(false);
}

}  // namespace game
