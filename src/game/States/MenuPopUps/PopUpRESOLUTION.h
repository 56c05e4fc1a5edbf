// The size of the window, from a fixed list, on the computer version's options page. Every choice brings the
// menu back with the page and this chooser open again.
#pragma once

#include <vector>

#include "engine/display/Button.h"
#include "game/States/MenuPopUps/MenuPopUp.h"

namespace game {

class PopUpRESOLUTION final : public MenuPopUp {
 public:
  PopUpRESOLUTION();

  [[nodiscard]] int selectedOption() const { return selectedOption_; }
  [[nodiscard]] int defaultEntry() const;
  [[nodiscard]] int okEntry() const { return defaultEntry() + 1; }

  void show(bool animate = true);

  // The selection stays on the saved resolution.
  void pressUpWithKeyboard() { selectOption(selectedOption_ + 1); }
  void pressDownWithKeyboard() { selectOption(selectedOption_ - 1); }
  void pressEnterWithKeyboard();
  // The menu does not call it.
  void pressEscapeWithKeyboard();

 private:
  void selectOption(int /*entry*/) {}
  void choose(std::string_view resolution);
  void restoreDefault();
  void close();

  std::vector<Button*> arrayBtns_;
  int selectedOption_ = 0;
};

}  // namespace game
