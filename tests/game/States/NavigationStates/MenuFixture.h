// Drives the menus as a player does, and tells what they show.
#pragma once

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "game/General/GameData.h"
#include "game/States/QuickStart.h"

namespace game {

class MenuFixture : public testing::Test {
 protected:
  using Pad = platform::PadControl;
  static constexpr int GUARD_FRAMES = 25;
  static constexpr int FLY_IN_FRAMES = 100;

  // A player who has just won the tutorial with three stars.
  explicit MenuFixture(const platform::HeadlessOptions& options = {}) : session(options) {
    QuickStart::startUp();
    data().showPopUpUpdate_3_6 = false;
    data().levelSelectionUnlocked = true;
    data().setLevelStars(World::Electronic, 1, 3, false);
  }

  static GameData& data() { return GameData::getInstance(); }

  void open(ScreenId id, const ScreenArgs& args = {}) {
    session.open(id, args);
    session.frames(FLY_IN_FRAMES);
    session.takeSounds();
  }
  void openOnWorld(ScreenId id, World world, const ScreenArgs& args = {}) {
    data().worldToDisplay = numberOf(world);
    open(id, args);
  }

  // Each waits until whatever it opens takes taps.
  void tap(std::string_view button) {
    session.tapButton(button);
    session.frames(GUARD_FRAMES);
  }
  void tapAt(Vec2 onStage) {
    session.tap(session.app().stage.toWindow(onStage));
    session.frames(GUARD_FRAMES);
  }
  void push(Pad control) {
    session.push(control);
    session.frames(GUARD_FRAMES);
  }
  void confirm() { push(Pad::START); }
  void back() {
    session.back();
    session.frames(GUARD_FRAMES);
  }

  [[nodiscard]] std::vector<std::string> texts() const { return drive::visibleTexts(session.app()); }
  [[nodiscard]] std::vector<std::string> buttons() const {
    std::vector<std::string> names;
    for (const auto& button : drive::visibleButtons(session.app())) names.push_back(button.texture);
    return names;
  }
  [[nodiscard]] bool shows(const std::string& button) const { return Utils::isInArray(buttons(), button); }

  drive::Session session;
};

}  // namespace game
