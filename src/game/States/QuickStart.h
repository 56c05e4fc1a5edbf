// Short cuts for tests and the driver: any screen at once, without the start-up screens or a loader's wait.
#pragma once

#include "game/States/LoaderStates/AssetSets.h"
#include "game/States/Screens.h"

namespace game::QuickStart {

// Does what the start-up screens have not done yet: saved data, services, fonts, sounds.
void startUp();

// Each starts up, loads the atlases and opens the screen, which becomes current in the next step.
void open(ScreenId id, const ScreenArgs& args = {});
void startLevel(World world, int level);

// Each starts up and loads the atlases only, for a screen that the caller makes.
void loadMenuAssets();
void loadLevelAssets(World world, int players = 1);

// The data files that startUp() reads, and those that open() and startLevel() read after it, for a machine
// that must fetch them first.
[[nodiscard]] AssetSet startUpFiles();
[[nodiscard]] AssetSet filesOf(ScreenId id, const ScreenArgs& args = {});
[[nodiscard]] AssetSet filesOfLevel(World world);

}  // namespace game::QuickStart
