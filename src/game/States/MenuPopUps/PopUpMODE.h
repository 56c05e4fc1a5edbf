// One hero or two, chosen before the difficulty in the computer version. Co-op is always open in the
// story, and in Survival once it has been unlocked.
#pragma once

#include <array>

#include "engine/display/Button.h"
#include "game/States/MenuPopUps/MenuPopUp.h"

namespace game {

class PopUpMODE final : public MenuPopUp {
 public:
  explicit PopUpMODE(bool story);

  Signal<int> onSelected;  // 0 for one hero, 1 for two; after onHide.

  [[nodiscard]] int selectedOption() const { return selectedOption_; }

  void show();
  void updateLang();

  // The keys choose nothing here.
  void pressLeftWithKeyboard() {}
  void pressRightWithKeyboard() {}
  void pressEnterWithKeyboard() {}
  void pressEscapeWithKeyboard() {}

 private:
  void choose(int players);

  bool coopOpen_;
  int selectedOption_ = 0;
  std::array<TextField*, 2> arrayTitles_{};
};

}  // namespace game
