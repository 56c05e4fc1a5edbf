// The two veils that cover the whole arena for a moment. Both count frames, and so stop with play.
#pragma once

#include "engine/display/Quad.h"
#include "game/Prelude.h"

namespace game {

// A quad over the whole screen, at first unseen, that lets touches through.
class ScreenQuad : public Quad {
 public:
  explicit ScreenQuad(Color tint);
};

// The fade from black that opens a level, the frost of a freeze, and the flashes of the scripts.
class WhiteFlash : public ScreenQuad {
 public:
  WhiteFlash();

  // Both start almost opaque. The first fades to a faint veil, the second to nothing.
  void appear(Color tint);
  void disappear(Color tint);

  // True in the frame in which a fade ends.
  bool update();
  // The warning that a freeze is about to end: quicker and quicker.
  void blink(int frameOfFreeze);

 private:
  void fadeTo(Color tint, double destination);

  bool fading_ = false;
  int tenths_ = 0;  // Of opacity. It starts above ten, which holds the veil opaque for some frames.
  double destination_ = 0;
  double blinkPeriod_ = 0;  // Frames.
  bool dimming_ = true;
};

// Blinks white and red, then fades.
class BombFlash : public ScreenQuad {
 public:
  BombFlash() : ScreenQuad(WHITE) {}

  void show();
  void update();

 private:
  bool running_ = false;
  int frame_ = 0;
};

}  // namespace game
