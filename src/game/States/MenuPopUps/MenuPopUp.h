// What the pop-ups of the menus share: a dark backdrop, a box that springs open, and a guard against stray
// taps. A screen makes each of them once, and shows and hides it in place.
#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class MenuPopUp : public Sprite {
 public:
  Signal<> onHide;

  [[nodiscard]] bool showing() const { return showing_; }
  void hide();

 protected:
  // A chooser's backdrop is lighter, and a tap on it closes the pop-up.
  enum class Kind { message, chooser };
  // A guarded pop-up lets touches pass through for its first moments.
  enum class Guard { none, brief };

  MenuPopUp(Kind kind, Guard guard);

  // Only while hidden. The box is centred on what it holds by then.
  void open(Seconds time = 1s);

  Sprite box;

 private:
  Quad backdrop_;
  Guard guard_;
  bool showing_ = false;
};

}  // namespace game
