// The difficulty chooser, shown before the story. It stays up after a choice: its screen is about to leave.
#pragma once

#include <vector>

#include "engine/display/Button.h"
#include "game/States/MenuPopUps/MenuPopUp.h"
#include "game/Words.h"

namespace game {

class PopUpDIFFICULTY final : public MenuPopUp {
 public:
  PopUpDIFFICULTY();

  Signal<> onSelected;  // The choice has been saved.

  void show();
  void updateLang();

  // Also while the guard lasts.
  void pressEnterWithKeyboard() { choose(Difficulty::normal); }

 private:
  struct Captions {
    Difficulty difficulty;
    TextField* title;
    TextField* subtitle;
  };

  void addRow(Difficulty difficulty, bool locked);
  void choose(Difficulty difficulty);

  std::vector<Captions> captions_;
};

}  // namespace game
