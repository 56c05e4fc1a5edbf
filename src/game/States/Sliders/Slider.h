// A column of four buttons that slides out above the corner button on which it is placed.
#pragma once

#include <string_view>

#include "engine/display/Button.h"
#include "game/Prelude.h"

namespace game {

class Slider : public Sprite {
 public:
  void touched() { showing_ ? hide() : show(); }
  void show();
  void hide();
  [[nodiscard]] bool showing() const { return showing_; }

 protected:
  Slider();

  // From the top down.
  Button& addButton(std::string_view picture);

 private:
  Sprite column_;
  bool showing_ = false;
};

}  // namespace game
