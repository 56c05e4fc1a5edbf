// A pop-up that is a panel with words on it, an accept button and sometimes a decline button.
#pragma once

#include "engine/display/Button.h"
#include "game/States/MenuPopUps/MenuPopUp.h"

namespace game {

class MessagePopUp : public MenuPopUp {
 public:
  Signal<> onAccept;  // After it has hidden itself.
  Sprite spBehind;    // Behind the panel, with its origin on the centre of the screen: for particles.

  // Both do nothing while it is hidden or guarded.
  void acceptTriggered();
  void declineTriggered();

 protected:
  explicit MessagePopUp(Guard guard, double panelStretch = 1);

  // A line across the panel, `offset` below its middle.
  TextField& addText(double height, double offset, TextFormat format);
  // Only while hidden. The texts get the font of the current language.
  void openWith(bool decline);

 private:
  Image& panel_;
  Button& btnAccept_;
  Button& btnDecline_;
  std::vector<TextField*> texts_;
};

}  // namespace game
