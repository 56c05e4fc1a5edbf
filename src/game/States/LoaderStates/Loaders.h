// The loading screens between menus and levels. They differ in what they load and where they lead.
#pragma once

#include "game/States/LoaderState.h"
#include "game/States/LoaderStates/Openings.h"
#include "game/States/Screens.h"

namespace game {

// Serves as a loader in its own right and as the base of those that lead to other menu screens:
// they share its atlases and its opening, and override the destination and opensOnCover().
class LoaderMenuState : public LoaderState {
 protected:
  [[nodiscard]] AssetSet assetsToLoad() const override { return menuSet(); }
  void goToState() override { openScreen(ScreenId::MenuState); }
  void prepareOpening() override { prepareMenuOpening(opensOnCover()); }
  // The menu opens on the cover; the screens reached beside it, on backdrops of their own.
  [[nodiscard]] virtual bool opensOnCover() const { return true; }
};

// selectedLevel counts when the grid opens and animateWorldAnyway when the carousel does; the
// default entry leads to the carousel.
struct UniverseEntry {
  bool unlockWorld = false;       // Forces the carousel.
  bool goToWorldInstead = false;  // The level grid of GameData::worldToDisplay, if that world has one.
  int selectedLevel = 1;
  bool animateWorldAnyway = false;
};

class LoaderUniverseState final : public LoaderMenuState {
 public:
  explicit LoaderUniverseState(const UniverseEntry& entry = {}) : entry_(entry) {}

 private:
  void goToState() override;
  // With false, prepareMenuOpening() asks for no copy targets of the cover's size.
  [[nodiscard]] bool opensOnCover() const override { return false; }

  UniverseEntry entry_;
};

// Carries the back class through the load and hands it to PowerUpsState as that opens.
class LoaderPowerUpsState final : public LoaderMenuState {
 public:
  explicit LoaderPowerUpsState(BackClass specialBackClass) : specialBackClass_(specialBackClass) {}

 private:
  void goToState() override { openScreen(ScreenId::PowerUpsState, {.backClass = specialBackClass_}); }
  [[nodiscard]] bool opensOnCover() const override { return false; }

  BackClass specialBackClass_;
};

class LoaderGameState final : public LoaderState {
 public:
  LoaderGameState(World world, int level) : worldToGo(world), levelToGo(level) {}

  // Fixed for the whole load, so that the assets, the prepared pictures and the level started
  // agree.
  const World worldToGo;
  const int levelToGo;

 private:
  void addThings() override;
  [[nodiscard]] AssetSet assetsToLoad() const override { return gameSet(worldToGo); }
  void goToState() override;
  void prepareOpening() override;
};

class LoaderSlidesState final : public LoaderState {
 private:
  [[nodiscard]] AssetSet assetsToLoad() const override { return comicSet(); }
  void goToState() override { openScreen(ScreenId::SlideState); }
};

// One flag settles the number of players for the sheets, the HUD's glyphs and the screen that
// opens: 2 with coop_, otherwise 1.
class LoaderSurvivalGameState final : public LoaderState {
 public:
  explicit LoaderSurvivalGameState(bool coop = false) : coop_(coop) {}

 private:
  [[nodiscard]] AssetSet assetsToLoad() const override { return gameSet(World::Survival, coop_ ? 2 : 1); }
  void goToState() override { openScreen(ScreenId::SurvivalGameState, {.coop = coop_}); }
  void prepareOpening() override {
    // With `false` the usual level backgrounds are skipped; prepareSurvivalBackgrounds() asks for
    // Survival's own, ahead of the play pictures, which are the ones to go without if the cache's
    // room runs out.
    prepareLevelOpening(World::Survival, 0, false);
    prepareHudGlyphs(World::Survival, 0, coop_ ? 2 : 1);
    prepareSurvivalBackgrounds();
    preparePlayPictures(World::Survival);
  }

  bool coop_;
};

}  // namespace game
