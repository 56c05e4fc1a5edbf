/*
 * Shows a title and a text, both looked up at each opening, so a change of language needs no
 * separate update; a call while it shows does nothing.
 */
#include "game/States/MenuPopUps/PopUpUPDATE.h"

#include "game/Constants.h"
#include "game/General/Traduction.h"

namespace game {

PopUpUPDATE::PopUpUPDATE()
    : MessagePopUp(Guard::none, 1.2),
      title_(addText(20, -22, {.size = 14, .color = Constants::FONT_GREEN, .shrinkToFit = true})),
      body_(addText(40, 8, {.size = 8})) {}

void PopUpUPDATE::show() {
  if (showing()) return;
  title_.text = Traduction::getTrad("popup_update_3_6_title");
  body_.text = Traduction::getTrad("popup_update_3_6_desc");
  openWith(false);
}

}  // namespace game
