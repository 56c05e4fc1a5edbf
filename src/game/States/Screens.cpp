/*
 * Turns a screen's name into a new screen object and makes it current. It is the one place here
 * that includes all the screen classes, so that they can open each other by ScreenId alone. The
 * arguments come in one struct, and each case passes on just the fields that its screen takes.
 */
#include "game/States/Screens.h"

#include "game/Main.h"
#include "game/States/CorvelState.h"
#include "game/States/GameStates/SurvivalGameState.h"
#include "game/States/HighscoreState.h"
#include "game/States/LoaderStates/LoaderFirstState.h"
#include "game/States/LoaderStates/Loaders.h"
#include "game/States/NavigationStates/AchievementsState.h"
#include "game/States/NavigationStates/CoinsState.h"
#include "game/States/NavigationStates/CreditsState.h"
#include "game/States/NavigationStates/LeaderboardsState.h"
#include "game/States/NavigationStates/MenuState.h"
#include "game/States/NavigationStates/PowerUpsState.h"
#include "game/States/NavigationStates/PowerUpsStatePC.h"
#include "game/States/NavigationStates/PyjamasState.h"
#include "game/States/NavigationStates/PyjamasStatePC.h"
#include "game/States/NavigationStates/UniverseState.h"
#include "game/States/NavigationStates/WorldState.h"
#include "game/States/SlideState.h"
#include "game/States/SplashState.h"
#include "platform/Log.h"

namespace game {

// The caller owns the screen, which is not current until it is given to Main. A field that a
// screen does not take is dropped without a word: `coop`, for one, means nothing to MenuState.
std::unique_ptr<State> createScreen(ScreenId id, const ScreenArgs& args) {
  using std::make_unique;
  // There is no default case, so a compiler that checks enum switches can point out a new ScreenId
  // that has no screen here.
  switch (id) {
    case ScreenId::CorvelState: return make_unique<CorvelState>();
    case ScreenId::LoaderFirstState: return make_unique<LoaderFirstState>();
    case ScreenId::SplashState: return make_unique<SplashState>(args.video);
    case ScreenId::SlideState: return make_unique<SlideState>(args.video);
    case ScreenId::LoaderMenuState: return make_unique<LoaderMenuState>();
    case ScreenId::LoaderUniverseState: return make_unique<LoaderUniverseState>();
    case ScreenId::LoaderPowerUpsState: return make_unique<LoaderPowerUpsState>(args.backClass);
    // By name, this loader leads to the first level of Electronic only. For another level, make
    // the loader with its world and number, as WorldState does.
    case ScreenId::LoaderGameState: return make_unique<LoaderGameState>(World::Electronic, 1);
    case ScreenId::LoaderSlidesState: return make_unique<LoaderSlidesState>();
    case ScreenId::LoaderSurvivalGameState: return make_unique<LoaderSurvivalGameState>(args.coop);

    case ScreenId::AchievementsState: return make_unique<AchievementsState>(args.backClass);
    case ScreenId::CreditsState: return make_unique<CreditsState>(args.backClass);
    case ScreenId::MenuState: return make_unique<MenuState>(args.backClass, args.desktop);
    case ScreenId::UniverseState: return make_unique<UniverseState>(args.backClass, args.animateWorldAnyway);
    // The default of -1 equals WorldState::LAST_UNLOCKED, so a caller that names no level gets the
    // last one unlocked. The two values must stay equal.
    case ScreenId::WorldState: return make_unique<WorldState>(args.backClass, args.selectedLevel);

    case ScreenId::PowerUpsState: return make_unique<PowerUpsState>(args.backClass);
    case ScreenId::PyjamasState: return make_unique<PyjamasState>(args.backClass);
    case ScreenId::CoinsState: return make_unique<CoinsState>(args.backClass);

    case ScreenId::PowerUpsStatePC: return make_unique<PowerUpsStatePC>(args.backClass);
    case ScreenId::PyjamasStatePC: return make_unique<PyjamasStatePC>(args.backClass);
    case ScreenId::LeaderboardsState: return make_unique<LeaderboardsState>(args.backClass);
    case ScreenId::HighscoreState: return make_unique<HighscoreState>();

    case ScreenId::SurvivalGameState: return make_unique<SurvivalGameState>(args.coop);
  }
  // Each ScreenId above returns from its case, so only a value without one comes this far. The
  // plain State keeps the result from being null.
  platform::log("{} is not built yet: an empty screen stands in for it", id);
  return make_unique<State>();
}

// The screen's constructor runs inside this call, so whatever it reads, such as
// GameData::worldToDisplay for WorldState, must be set beforehand.
void openScreen(ScreenId id, const ScreenArgs& args) { Main::getInstance().setState(createScreen(id, args)); }

}  // namespace game
