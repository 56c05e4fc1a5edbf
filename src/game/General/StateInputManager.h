// Turns the actions of each frame into calls on the current screen, by the role that the screen plays.
#pragma once

#include <array>
#include <optional>

#include "engine/Engine.h"
#include "game/Prelude.h"

namespace game {

class CutsceneRole;
class LevelRole;
class MenuRole;

class StateInputManager {
 public:
  explicit StateInputManager(Engine& engine) : engine_(engine), input_(engine.input) {}

  void update(State* screen);
  // The back handling of a menu or store, with its click.
  void goBack(MenuRole& menu);
  // Shows the pointer, which hides again once the mouse has been quiet for a while.
  void mouseMoved();

 private:
  // Counts the frames for which a direction has been held.
  class AutoRepeat {
   public:
    // True on the frames on which the press repeats.
    bool fires(bool held);

   private:
    int frames_ = 0;
  };

  void updatePointer();
  void dispatch(LevelRole& level);
  bool dispatchPresses(LevelRole& level, int channel);
  bool dispatchDirections(LevelRole& level, int channel);
  void dispatch(MenuRole& menu);
  bool dispatchPresses(MenuRole& menu, int channel);
  void repeatDirections(MenuRole& menu);
  void scroll(MenuRole& menu);
  void dispatch(CutsceneRole& cutscene);

  Engine& engine_;
  const Input& input_;
  AutoRepeat right_, left_;
  // By channel. Menus use those of channel 0.
  std::array<AutoRepeat, Input::CHANNELS> up_, down_;
  std::optional<int> quietMouseFrames_;  // Empty while the pointer is hidden, and before it first moves.
};

}  // namespace game
