// The achievements in four sections, one at a time, each a list that scrolls.
#pragma once

#include "engine/display/Scroller.h"
#include "game/States/NavigationState.h"

namespace game {

class AchievementsState final : public NavigationState {
 public:
  explicit AchievementsState(BackClass back);

  void initialize() override;

  void pressLeftWithKeyboard() override { selectOption(selectedOption_ - 1); }
  void pressRightWithKeyboard() override { selectOption(selectedOption_ + 1); }
  void pressUpWithKeyboard() override { scrollBy(-KEY_SCROLL); }
  void pressDownWithKeyboard() override { scrollBy(KEY_SCROLL); }

  [[nodiscard]] const Scroller& visibleList() const { return *lists_.at(selectedOption_); }

 private:
  static constexpr double KEY_SCROLL = 100;

  void addGeneralButtons(Sprite& /*root*/) override {}
  void createMenuSpecificObjects(Sprite& root) override;
  void googleplayTriggered() override;

  // Returns the room between the two bands.
  Rect createBands(Sprite& layer);
  void createLists(Sprite& layer, const Rect& room);
  void createButtons(Sprite& layer, double middle);

  // One past either end is the section at the other.
  void selectOption(int section);
  void showType(int section);
  void scrollBy(double distance);

  std::vector<Scroller*> lists_;
  TextField* sectionTitle_ = nullptr;
  TextField* sectionText_ = nullptr;
  int selectedOption_ = 0;
};

}  // namespace game
