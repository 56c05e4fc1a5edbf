// Every screen by name, so that one screen can lead to another, or back, without including it.
#pragma once

#include <memory>
#include <optional>

#include "game/Prelude.h"
#include "game/Words.h"

namespace engine {
class State;
}

namespace game {

// Levels are not among them: see Main::startLevel.
enum class ScreenId {
  CorvelState,
  LoaderFirstState,
  SplashState,
  SlideState,
  LoaderMenuState,
  LoaderUniverseState,
  LoaderPowerUpsState,
  LoaderGameState,
  LoaderSlidesState,
  LoaderSurvivalGameState,
  MenuState,
  UniverseState,
  WorldState,
  AchievementsState,
  CreditsState,
  PowerUpsState,
  PyjamasState,
  CoinsState,
  PowerUpsStatePC,
  PyjamasStatePC,
  LeaderboardsState,
  HighscoreState,
  SurvivalGameState
};
constexpr auto wordsOf(ScreenId) {
  return words("CorvelState", "LoaderFirstState", "SplashState", "SlideState", "LoaderMenuState",
               "LoaderUniverseState", "LoaderPowerUpsState", "LoaderGameState", "LoaderSlidesState",
               "LoaderSurvivalGameState", "MenuState", "UniverseState", "WorldState", "AchievementsState",
               "CreditsState", "PowerUpsState", "PyjamasState", "CoinsState", "PowerUpsStatePC",
               "PyjamasStatePC", "LeaderboardsState", "HighscoreState", "SurvivalGameState");
}

// The screen to which a menu goes back, if any.
using BackClass = std::optional<ScreenId>;

// The option pages of the computer version of the main menu. The phone's menu builds none of them.
struct DesktopPages {
  bool built = false;
  bool settings = false;    // Opens the options page at once,
  bool resolution = false;  // and the resolution chooser over it.
  int row = 0;              // The row of the options page that is selected.
};

// Each screen takes the ones that concern it.
struct ScreenArgs {
  BackClass backClass;
  bool animateWorldAnyway = false;  // UniverseState
  int selectedLevel = -1;           // WorldState; -1 is the last one unlocked.
  bool coop = false;                // SurvivalGameState
  bool video = false;               // SplashState and SlideState: a film in place of the pictures.
  DesktopPages desktop;             // MenuState
};

std::unique_ptr<State> createScreen(ScreenId id, const ScreenArgs& args = {});
// Makes it the current screen, from the next step on. Its atlases must be loaded.
void openScreen(ScreenId id, const ScreenArgs& args = {});

}  // namespace game
