// The counter of a streak of kills, at the right of the arena. The level tells it how far it has faded in.
#pragma once

#include "engine/core/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/Prelude.h"

namespace game {

class GameState;

class HUDCombo : public Sprite {
 public:
  // It stands in the same place for one player and for two.
  HUDCombo(GameState& level, bool coop);

  void updateAlphaCombo(double opacity);
  void appearComboWord();
  void updateComboNumber(int count);
  // 0 to 4, from the faintest praise to the highest.
  void setComboCompliment(int n);

 private:
  // A blur slides into the place of what it stands for, which then shows again.
  void slideIn(Image& blurred, DisplayObject& sharp, double distance, Seconds duration);

  Juggler& clock_;
  Image comboWordBlurred_, complimentBlurred_, comboNumberBlurred_;
  Image comboWord_, digiClonoCellsText_, compliment_;
  TextField comboNumber_;
};

}  // namespace game
