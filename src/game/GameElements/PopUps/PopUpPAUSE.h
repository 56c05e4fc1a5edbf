// The pause card: resume, restart and leave, and the settings that matter in play.
#pragma once

#include "engine/core/Tween.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class ButtonJ;
class GameState;
class PopUpCard;

class PopUpPAUSE : public Sprite {
 public:
  static constexpr int ANY_PLAYER = 2;

  explicit PopUpPAUSE(GameState& level);

  void show(Seconds time = 1s, int player = 0);
  void hide() { visible = false; }
  // Resumes, if that player is the one who paused.
  void pressBackWithKeyboard(int player);

 private:
  void addMainRow();
  void addSettingsRow();
  ButtonJ& addSetting(std::string_view picture, double middleX, void (PopUpPAUSE::*change)());
  void showSettings();

  void resume();
  void swapLayout();
  void nextControlSize();
  void toggleSound();
  void toggleMusic();

  GameState& level_;
  PopUpCard* card_;
  ButtonJ* btnControls_ = nullptr;
  ButtonJ* btnScale_ = nullptr;
  ButtonJ* btnSound_ = nullptr;
  ButtonJ* btnMusic_ = nullptr;
  int playerThatPaused_ = 0;
};

}  // namespace game
