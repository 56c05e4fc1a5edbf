/*
 * Writes a question and, under it in yellow, the number of coins at each show(), always with a
 * decline button; a call while the pop-up is up changes nothing.
 */
#include "game/States/MenuPopUps/PopUpCOINSWATCHVIDEO.h"

#include "game/Constants.h"
#include "game/General/Traduction.h"

namespace game {

using Traduction::getTrad;

PopUpCOINSWATCHVIDEO::PopUpCOINSWATCHVIDEO()
    : MessagePopUp(Guard::none),
      alertText(addText(50, -12, {.size = 10})),
      alertSubText(addText(20, 4, {.size = 13, .color = Constants::FONT_YELLOW})) {}

void PopUpCOINSWATCHVIDEO::show(int coins) {
  if (showing()) return;
  alertText.text = getTrad("want_to_watch_after_gift");
  alertSubText.text = fmt::format("{} {} {}", coins, getTrad("coins"), getTrad("question_mark"));
  openWith(true);
}

}  // namespace game
