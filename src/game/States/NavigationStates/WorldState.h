// The level grid of an arcade world: its ten levels in two rows, joined by cables.
#pragma once

#include "game/States/NavigationState.h"

namespace game {

class StarCounters;

// It shows the world of GameData::worldToDisplay, and always goes back to the carousel.
class WorldState final : public NavigationState {
 public:
  static constexpr int LAST_UNLOCKED = -1;

  // `selectedLevel` is the one that the confirm key starts.
  explicit WorldState(BackClass back = {}, int selectedLevel = LAST_UNLOCKED);

  void updateLang() override;
  void calculateBackClassAndGo() override { openScreen(ScreenId::UniverseState); }
  void pressEnterWithKeyboard() override;

 private:
  void createMenuSpecificObjects(Sprite& root) override;
  void updateRelativeObjects() override;

  void createWorld(Sprite& root);
  void addCell(Sprite& grid, int level);
  void goToLevel(int level);

  World world_;
  int selectedLevel_;
  StarCounters* stars_ = nullptr;
};

}  // namespace game
