/*
 * Refills one text, just above the panel's middle, from a translation key at each show(), so that
 * it follows the language in use.
 */
#include "game/States/MenuPopUps/PopUpALERT.h"

#include "game/General/Traduction.h"

namespace game {

PopUpALERT::PopUpALERT() : MessagePopUp(Guard::brief), alertText(addText(50, -3, {})) {}

void PopUpALERT::show(std::string_view key, bool withDecline, double fontSize) {
  if (showing()) return;
  alertText.text = Traduction::getTrad(key);
  alertText.format.size = fontSize;
  openWith(withDecline);
}

}  // namespace game
