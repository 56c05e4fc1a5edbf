// Drives the menus as a player does, and tells what they show.
#pragma once

#include "game/States/NavigationStates/TapFixture.h"
#include "game/States/QuickStart.h"

namespace game {

class MenuFixture : public TapFixture {
 protected:
  using Pad = platform::PadControl;
  static constexpr int GUARD_FRAMES = 25;
  static constexpr int FLY_IN_FRAMES = 100;

  // A player who has just won the tutorial with three stars.
  explicit MenuFixture(const platform::HeadlessOptions& options = {}) : TapFixture(GUARD_FRAMES, options) {
    QuickStart::startUp();
    data().showPopUpUpdate_3_6 = false;
    data().levelSelectionUnlocked = true;
    data().setLevelStars(World::Electronic, 1, 3, false);
  }

  void open(ScreenId id, const ScreenArgs& args = {}) {
    session.open(id, args);
    session.frames(FLY_IN_FRAMES);
    session.takeSounds();
  }
  void openOnWorld(ScreenId id, World world, const ScreenArgs& args = {}) {
    data().worldToDisplay = numberOf(world);
    open(id, args);
  }

  void push(Pad control) {
    session.push(control);
    settle();
  }
  void confirm() { push(Pad::START); }

  [[nodiscard]] std::vector<std::string> buttons() const {
    std::vector<std::string> names;
    for (const auto& button : drive::visibleButtons(session.app())) names.push_back(button.texture);
    return names;
  }
};

}  // namespace game
