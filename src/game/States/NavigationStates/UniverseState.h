// The world carousel, on which the player picks one of the ten worlds, and opens those that are earned.
#pragma once

#include <vector>

#include "game/States/NavigationState.h"

namespace engine {
class Scroller;
}

namespace game {

class StarCounters;
class WorldChip;

// It takes no touches and no keys during the entry slide, a refusal or an unlock.
class UniverseState final : public NavigationState {
 public:
  // With `animateWorldAnyway` it opens on the world before GameData::worldToDisplay, and slides on.
  explicit UniverseState(BackClass back = {}, bool animateWorldAnyway = false)
      : NavigationState(ScreenId::UniverseState, "menu_bg", back), animateWorldAnyway_(animateWorldAnyway) {}

  void update(Seconds timeDelta) override;

  void calculateBackClassAndGo() override;
  void pressRightWithKeyboard() override { turnPage(1); }
  void pressLeftWithKeyboard() override { turnPage(-1); }
  void pressEnterWithKeyboard() override;

 private:
  void createMenuSpecificObjects(Sprite& root) override;
  void updateRelativeObjects() override;

  void createWorlds(Sprite& root);
  void addCard(World world);
  void placeStrip();
  void followStrip();

  void turnPage(int pages);
  void worldTouched(World world);
  void goToWorld(World world);
  void failUnlock(WorldChip& chip);
  void unlockWorld(World world, WorldChip& chip);
  void animateWorldUnlocked(WorldChip& chip);
  void refuseInputFor(Seconds time);

  bool animateWorldAnyway_;
  Scroller* strip_ = nullptr;
  std::vector<WorldChip*> chips_;
  StarCounters* stars_ = nullptr;
  Image* dede_ = nullptr;
  Sprite* lockPieces_ = nullptr;
};

}  // namespace game
