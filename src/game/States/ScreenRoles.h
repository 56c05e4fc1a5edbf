// What the application asks of the current screen. A screen takes the one role that fits it, or none.
#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace game {

// A running level. `player` is the input channel on which the action came.
class LevelRole {
 public:
  virtual void pressEscapeWithKeyboard(int player) = 0;
  virtual void pressBackWithKeyboard(int player) = 0;
  // `enter` is true for "start" and false for "shoot".
  virtual void pressEnterWithKeyboard(int player, bool enter) = 0;
  virtual void endEnterWithKeyboard() = 0;
  virtual void pressUpWithKeyboard(int player) = 0;
  virtual void pressDownWithKeyboard(int player) = 0;
  virtual void pressRightWithKeyboard(int player) = 0;
  virtual void pressLeftWithKeyboard(int player) = 0;

  // Pauses where pausing is allowed; the pop-up takes `appearTime` to come in.
  virtual void pause(Seconds appearTime) = 0;
  [[nodiscard]] virtual bool isPausedOrParalyzed() const = 0;
  // The application is back in the foreground, and the level is paused or paralysed.
  virtual void cameBackFromDeactivated() = 0;
  // The application is back in the foreground, whatever the state of the level.
  virtual void resumeVideo() {}

  virtual void showAchievement(std::string_view text, std::string_view id) = 0;

 protected:
  ~LevelRole() = default;
};

// A menu or store screen.
class MenuRole {
 public:
  // Which actions reach the handlers. On all but the main menu, "escape" and "dash_back" also go back.
  enum class Keys {
    mainMenu,  // As `menu`, but only the device's back key goes back.
    menu,      // Enter, escape and the four directions, which repeat while held.
    scroll,    // Up and down on every frame that they are held, and their release.
    none,
  };
  [[nodiscard]] virtual Keys keys() const { return Keys::menu; }

  virtual void mobileBackBtnPressed() = 0;

  virtual void pressEnterWithKeyboard() {}
  // `escape` is true for "escape" and false for "dash_back".
  virtual void pressEscapeWithKeyboard(bool /*escape*/) {}
  virtual void pressRightWithKeyboard() {}
  virtual void pressLeftWithKeyboard() {}
  virtual void pressUpWithKeyboard() {}
  virtual void pressDownWithKeyboard() {}
  virtual void endUpWithKeyboard() {}
  virtual void endDownWithKeyboard() {}

 protected:
  ~MenuRole() = default;
};

// A screen that is watched: the disclaimer, the presentation, the comic.
class CutsceneRole {
 public:
  // "start", "shoot" or "dash_back".
  virtual void jumpVideo() = 0;
  virtual void pressEscape() { jumpVideo(); }

  // The application goes to the background, and comes back.
  virtual void pauseVideo() {}
  virtual void resumeVideo() {}

 protected:
  ~CutsceneRole() = default;
};

// The arcade ranking, which "shoot" leaves.
class RankingRole {
 public:
  virtual void pressStartWithKeyboard() = 0;

 protected:
  ~RankingRole() = default;
};

}  // namespace game
