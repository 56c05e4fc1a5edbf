// Drives the game as a player does, by taps on what the screens show, and tells what they show.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

  // `settling`: the frames after a tap until whatever it leads to takes taps.
  explicit TapFixture(int settling = 70, const platform::HeadlessOptions& options = {})
      : session(options), settling_(settling) {}

  static GameData& data() { return GameData::getInstance(); }

  // Waits until what was last done leads to a screen that takes taps.
  void settle() { session.frames(settling_); }

  // Each settles.
  void tap(std::string_view button) {
    session.tapButton(button);
    settle();
  }
  void tapAt(Vec2 onStage) {
    session.tap(session.app().stage.toWindow(onStage));
    settle();
  }
  void back() {
    session.back();
    settle();
  }
  void arrive(std::string_view screen) {
    session.until(screen);
    session.frames(100);
  }

  [[nodiscard]] std::vector<std::string> texts() const { return drive::visibleTexts(session.app()); }
  [[nodiscard]] bool shows(std::string_view button) const {
    return std::ranges::any_of(drive::visibleButtons(session.app()),
                               [&](const auto& seen) { return seen.texture == button; });
  }

  drive::Session session;

 private:
  int settling_;
};

}  // namespace game
