// The credits: a roll that rises by itself, and that a finger or the up and down keys can take over.
#pragma once

#include "game/States/NavigationState.h"

namespace game {

class CreditsState final : public NavigationState {
 public:
  explicit CreditsState(BackClass back);

  Sprite imgCredits;  // The roll. Its origin is the middle of its top edge.

  void initialize() override;
  void update(Seconds timeDelta) override;

  [[nodiscard]] Keys keys() const override { return Keys::scroll; }
  void pressUpWithKeyboard() override;
  void pressDownWithKeyboard() override;
  void endUpWithKeyboard() override { userScrolling_ = false; }
  void endDownWithKeyboard() override { userScrolling_ = false; }

 private:
  void createMenuSpecificObjects(Sprite& root) override;
  void addGeneralButtons(Sprite& /*root*/) override {}
  void creditsTouched(const Touch& touch);
  // It starts again when it has left the screen.
  void raiseRoll(double distance);

  bool userTouching_ = false;
  bool userScrolling_ = false;
  std::optional<double> touchLocalY_;  // The height on the roll that the finger holds.
};

}  // namespace game
