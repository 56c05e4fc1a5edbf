// Plays the game as a new player does, by taps on what the screens show.
#pragma once

#include <algorithm>
#include <string_view>

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "game/General/GameData.h"

namespace game {

class TapFixture : public testing::Test {
 protected:
  // Places on the stage.
  static constexpr Vec2 MIDDLE{240, 180};
  static constexpr Vec2 FIRST_LEVEL{56, 133};
  static constexpr int SETTLING = 70;  // Frames for what a tap leads to to take taps.

  static GameData& data() { return GameData::getInstance(); }

  // Each waits until what it leads to takes taps.
  void tap(std::string_view button) {
    session.tapButton(button);
    session.frames(SETTLING);
  }
  void tapAt(Vec2 onStage) {
    session.tap(session.app().stage.toWindow(onStage));
    session.frames(SETTLING);
  }
  void back() {
    session.back();
    session.frames(SETTLING);
  }
  void arrive(std::string_view screen) {
    session.until(screen);
    session.frames(100);
  }

  [[nodiscard]] bool shows(std::string_view button) const {
    return std::ranges::any_of(drive::visibleButtons(session.app()),
                               [&](const auto& seen) { return seen.texture == button; });
  }

  drive::Session session;
};

}  // namespace game
