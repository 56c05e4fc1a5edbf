// The options page of the computer version of the main menu: the two volumes, the keys, the language, the
// effects, the window, the credits and the clearing of the progress.
#pragma once

#include <array>

#include "engine/display/Button.h"
#include "game/States/MenuPopUps/MenuPopUp.h"

namespace game {

class VolumeBar;

class PopUpSETTINGS final : public MenuPopUp {
 public:
  enum Row { sound, music, controls, lang, graphics, shakes, full, res, info, reset, menu, COUNT };

  PopUpSETTINGS();

  [[nodiscard]] int selectedOption() const { return selectedOption_; }
  VolumeBar* barSound = nullptr;
  VolumeBar* barMusic = nullptr;

  // Takes touches at once.
  void show(Seconds time = 1s, int selectedOption = 0);
  void updateLang();

  // The selection stays on the row that show() was given.
  void pressUpWithKeyboard() { selectOption(selectedOption_ - 1); }
  void pressDownWithKeyboard() { selectOption(selectedOption_ + 1); }
  void pressEnterWithKeyboard();
  void pressRightWithKeyboard() { applySideways(true); }
  void pressLeftWithKeyboard() { applySideways(false); }

 private:
  void selectOption(int /*row*/) {}
  void apply(int row, bool forwards);
  void applySideways(bool forwards);
  [[nodiscard]] std::string labelOf(int row) const;

  std::array<Button*, COUNT> arrayBtns_{};
  TextField* title_ = nullptr;
  int selectedOption_ = 0;
};

}  // namespace game
