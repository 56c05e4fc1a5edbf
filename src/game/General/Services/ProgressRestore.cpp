/*
 * Turns a list of earned achievements back into unlocked worlds, modes and power-ups.
 * restoreProgress records the achievements first, then derives the levels from them, through
 * unlockAllLevelsUpToWorld where a whole run of worlds is due.
 */
#include "game/General/Services/ProgressRestore.h"

#include "game/General/GameData.h"
#include "game/Main.h"

namespace game {
namespace {

// As a level's record stores them.
constexpr int EASY = 1, HARDCORE = 3;

void unlockAllLevelsUpToWorld(World last, int stars, int difficulty) {
  GameData& data = GameData::getInstance();
  data.levelSelectionUnlocked = true;
  data.survivalModeUnlocked = true;
  for (const World world : STORY_WORLDS) {
    // Stops at the first world past the last one, which needs STORY_WORLDS in ascending order.
    if (world > last) break;
    data.raiseWorld(world, stars, difficulty);
    // World number 2, say, brings power-up number 3. The boss brings none.
    if (world != World::Boss) data.unlockPowerUp(Main::getPowerUpNameFromNumber(numberOf(world) + 1));
  }
  if (last >= World::WonderBoy) data.charge1Unlocked = true;
  if (last >= World::SnowBros) data.charge2Unlocked = true;
  data.saveLevelsData();
}

}  // namespace

void restoreProgress(std::span<const std::string_view> achievements) {
  GameData& data = GameData::getInstance();
  const SaveFile::OneWrite together(data);
  const auto earned = [&](std::string_view id) { return Utils::isInArray(achievements, id); };
  for (const std::string_view id : achievements) data.unlockAchievement(id, false);

  if (earned("complete_game")) {
    data.raiseWorld(World::Boss, 1, EASY);
    data.hardcoreModeUnlocked = true;
  }
  if (earned("complete_boss_hardcore")) data.setLevelDifficulty(World::Boss, 1, HARDCORE);

  std::optional<World> lastWon;
  for (const World world : ARCADE_WORLDS) {
    // A later win replaces an earlier one, so the furthest world in the list's order remains, and
    // the worlds before it are raised even without a win of their own.
    if (earned(fmt::format("{}_win", world))) lastWon = world;
  }
  if (earned("complete_stars")) {
    unlockAllLevelsUpToWorld(World::Boss, 3, EASY);
  } else if (lastWon) {
    unlockAllLevelsUpToWorld(*lastWon, 2, EASY);
  }
  if (earned("complete_hardcore")) unlockAllLevelsUpToWorld(World::Boss, 1, HARDCORE);
}

}  // namespace game
