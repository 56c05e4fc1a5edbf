// The player's choices in the option screens.
#pragma once

#include <array>

#include "game/General/Data/Saved.h"
#include "game/Words.h"

namespace game {

class Settings {
 public:
  // The action of each slot of the desktop key map, and the key of its label.
  static constexpr auto CONTROL_LIST = words("left", "right", "up", "down", "shoot", "dash_back", "shoot",
                                             "dash_back", "dash_left", "dash_right", "start");
  static constexpr auto CONTROL_LIST_NAMES =
      words("left", "right", "up", "down", "shoot", "dash_back", "shoot2", "dash_back2", "dash_left",
            "dash_right", "start");
  using KeyMap = std::array<std::array<int, CONTROL_LIST.size()>, 2>;

  // Set the volumes through Main::changeMusic and Main::changeSound, which also apply them.
  Saved<double> musicVolume;
  Saved<double> soundVolume;
  Saved<bool> graphicsHigh;
  Saved<bool> screenShakesOn;
  Saved<int> controlSelected;  // The layout of the touch controls: 1 or 2.
  Saved<int> controlScale;     // An index into Constants::CONTROL_SCALE_ARRAY.
  Saved<Difficulty> difficulty;
  Saved<bool> fullscreenOn;
  Saved<std::string> screenResolution;

  // Changes the language and saves it. Lang tells the current one.
  void setCurrentLang(std::string_view code);

  // The desktop key map: a key code for each player and slot, 0 for none.
  [[nodiscard]] int getKey(int player, int slot) const;
  // Takes the code away from every slot that had it.
  void changeKey(int player, int slot, int code);
  // In memory only, until saveKeys().
  void resetKeys();
  void saveKeys();

 protected:
  explicit Settings(SaveFile& file);

  // Puts what was loaded into effect.
  void applySettings();
  void applyDifficulty() const;

 private:
  void adjustTabletScaleOnce();

  SaveFile& file_;
  Saved<std::string> currentLang_;
  Saved<bool> updateTabletControlScale_;
  Saved<KeyMap> keys_;
};

}  // namespace game
