// The keys of the computer version, for each of the two players: what each slot is bound to, and the way
// back to the default map. A selected slot would take the next key pressed; nothing here selects one.
#pragma once

#include <array>

#include "engine/display/TextField.h"
#include "game/General/Data/Settings.h"
#include "game/States/MenuPopUps/MenuPopUp.h"

namespace game {

class PopUpCONTROLS final : public MenuPopUp {
 public:
  static constexpr int SLOTS = Settings::CONTROL_LIST.size();
  static constexpr int DEFAULT = SLOTS;
  static constexpr int OK = SLOTS + 1;

  PopUpCONTROLS();

  [[nodiscard]] int selectedOption() const { return selectedOption_; }
  [[nodiscard]] int editingControl() const { return editingControl_; }

  void show();
  void updateLang();

  void pressUpWithKeyboard();
  void pressDownWithKeyboard();
  void pressRightWithKeyboard();
  void pressLeftWithKeyboard();
  void pressEnterWithKeyboard();
  // The menu does not call it: its own escape does nothing.
  void pressEscapeWithKeyboard();

 private:
  struct Row {
    TextField* label;
    std::array<TextField*, 2> cells;
  };

  void selectOption(int /*entry*/, int /*player*/) {}
  void applyOption(int entry, bool sound);
  void endEditing(bool sound);
  void updateKeys();
  void onKeyDown(int code);
  void onTouched(const Touch& touch);
  void onButtonTouched(const Touch& touch, int entry);

  std::array<Row, SLOTS> arrayControls_{};
  std::array<TextField*, 2> headings_{};
  TextField* title_ = nullptr;
  TextField* btnDefault_ = nullptr;
  TextField* btnOk_ = nullptr;
  int selectedOption_ = OK;
  int playerSelected_ = 0;
  int editingControl_ = -1;
};

}  // namespace game
