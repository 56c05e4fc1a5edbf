// A translated message or question.
#pragma once

#include <string_view>

#include "game/States/MenuPopUps/MessagePopUp.h"

namespace game {

class PopUpALERT final : public MessagePopUp {
 public:
  PopUpALERT();

  TextField& alertText;  // May be rewritten right after show().

  // Does nothing while it is showing.
  void show(std::string_view key, bool withDecline, double fontSize = 10);
  void pressEnterWithKeyboard() { acceptTriggered(); }
};

}  // namespace game
