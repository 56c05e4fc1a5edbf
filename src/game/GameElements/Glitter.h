// The four loud colours in which a glitching background and an invulnerable hero flicker.
#pragma once

#include "game/Shortcuts.h"

namespace game {

inline Color randomGlitterColor() {
  if (rng().chance(0.25)) return 0x00C129;
  if (rng().chance(0.333)) return 0xF0FF00;
  return rng().chance(0.5) ? 0x0084FF : 0xB400FF;
}

}  // namespace game
