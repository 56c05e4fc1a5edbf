/*
 * Turns the end of a level into saved progress and a Settlement that tells the result screen what
 * to show. settle() records the level played, then takes one of three ways: survival, win or loss.
 * A win counts its stars first, since the title and the saved stars depend on them, then splits
 * into tutorial, boss and arcade levels. The helpers write to the shared GameData as they fill in
 * the result, so a test for something new must come before the unlock that it asks about.
 */
#include "game/GameElements/PopUps/Settlement.h"

#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

using namespace Constants;

constexpr int ALL_STARS = 3;
constexpr int POINTS_PER_HEART = 800;
constexpr int COMPLIMENTS_PER_RESULT = 5;
constexpr int PILLS_OF_THE_FEAT = 2;
constexpr int SHORTEST_DECENT_SURVIVAL = 30;  // Seconds.

GameData& data() { return GameData::getInstance(); }

// Returns nothing, so that the switches below can end a case with `return grantIf(...)`.
void grantIf(bool earned, std::string_view id) {
  if (earned) data().unlockAchievement(id);
}

// No stars is a loss.
std::string complimentFor(int stars) {
  // A draw of 4 gives "compliment_2_4" for two stars, "compliment_mobile_3_4" for three and
  // "compliment_0_4" for a loss.
  return fmt::format("compliment_{}{}_{}", stars == ALL_STARS ? "mobile_" : "", stars,
                     rng().below(COMPLIMENTS_PER_RESULT));
}

// The power-up that a world gives has the number of the world that follows it.
PowerUpId powerUpOf(World beaten) { return Main::getPowerUpNameFromNumber(numberOf(beaten) + 1); }

// On a replay the prize is already unlocked, so newPowerUp stays empty, yet the next world is
// still the one to display and nextWorldReached is still set.
void reachNextWorld(World beaten, Settlement& result) {
  const PowerUpId prize = powerUpOf(beaten);
  if (!data().isPowerUpUnlocked(prize)) {
    result.newPowerUp = prize;
    if (isArcade(beaten)) data().hasNewPowerUp = true;
    data().unlockPowerUp(prize);
  }
  data().worldToDisplay = numberOf(beaten) + 1;
  result.nextWorldReached = true;
}

void winTutorial(Settlement& result) {
  result.titleKey = "tutorial_completed";
  reachNextWorld(World::Electronic, result);
  data().levelSelectionUnlocked = true;
}

// hardcoreUnlocked is taken before the saved flag is raised. In the other order it would be false
// even on the first win.
void winGame(Settlement& result) {
  result.titleKey = "game_won";
  data().worldToDisplay = numberOf(World::Boss);
  result.hardcoreUnlocked = !data().hardcoreModeUnlocked;
  data().hardcoreModeUnlocked = true;
  data().unlockAchievement("complete_game");
  grantIf(Main::hardcore, "complete_boss_hardcore");
}

// The three worlds with a case of their own return early and never reach the general feat of being
// hit only by cells. The others can earn two: a win in Pong gives "Pong_1" for that feat and
// "Pong_2" for the world's own.
void grantWinFeats(const GameState& level) {
  const CurrentLevelData& run = level.currentLevelData;
  switch (level.world) {
    case World::Arkanoid: return grantIf(level.worldFeatHolds(), "Arkanoid_1");
    case World::Pacman: return grantIf(run.timesPilled == PILLS_OF_THE_FEAT, "Pacman_1");
    case World::SnowBros: return grantIf(!run.wasHitBySnowyCell, "SnowBros_1");
    default:
      grantIf(run.wasHitOnlyByCells, fmt::format("{}_1", level.world));
      grantIf(level.world == World::WonderBoy && !run.aCellWasHitByTobrino, "WonderBoy_2");
      grantIf(level.world == World::Pong && level.worldFeatHolds(), "Pong_2");
  }
}

void winArcadeLevel(const GameState& level, Settlement& result) {
  if (level.isFinale()) {
    data().unlockAchievement(fmt::format("{}_win", level.world));
    reachNextWorld(level.world, result);
  } else {
    data().unlockLevel(level.world, level.levelNum + 1, true);
  }
  // Needs the stars that settleWin() has already counted. With 0 it would pick the title of a
  // loss.
  result.titleKey = complimentFor(result.cantStars);
  grantWinFeats(level);
}

void settleWin(const GameState& level, Settlement& result) {
  result.cantStars = starsEarned(level.currentLevelData);
  switch (level.world) {
    case World::Electronic: winTutorial(result); break;
    case World::Boss: winGame(result); break;
    default: winArcadeLevel(level, result);
  }
  data().setLevelStars(level.world, level.levelNum, result.cantStars, true);
  data().setLevelScore(level.world, level.levelNum, level.currentLevelData.getScore(0));
  data().setLevelDifficulty(level.world, level.levelNum, numberOf(data().difficulty.get()) + 1);
  data().saveLevelsData();
}

// The stars stay at 0 from the Settlement's defaults. An achievement for losing exists only for
// the worlds listed; for the rest the id is built and dropped.
void settleLoss(const CurrentLevelData& run, Settlement& result) {
  result.titleKey = complimentFor(0);
  const std::string id = fmt::format("anti_special_{}", run.world());
  switch (run.world()) {
    case World::Tetris:
    case World::WonderBoy:
    case World::KunfuMaster:
    case World::Pong:
    case World::DonkeyKong: return grantIf(run.wasHitOnlyByEnemies, id);
    case World::SnowBros: return grantIf(run.wasHitOnlyBySnowyCells, id);
    default: return;
  }
}

// Survival has no winner: settle() comes here whatever `won` says, and the title is the same. The
// limit is strict, so a run of exactly 30 seconds misses the achievement for the shortest ones.
void settleSurvival(const CurrentLevelData& run, Settlement& result) {
  result.titleKey = "survived";
  grantIf(run.secondsSurvived < SHORTEST_DECENT_SURVIVAL, "anti_survive_least");
  data().addSurvivalScore(run.cantPlayers(), data().difficulty, run.getScore(0), run.secondsSurvived);
  data().saveLevelsData();
}

}  // namespace

// Only reads the saved data, so it has to be asked before settle(), which unlocks the prize and
// would leave nothing new to report. Its conditions mirror reachNextWorld() and winGame(); a
// change to one side needs the same change on the other.
Winnings winningsOf(World world, int level) {
  if (world == World::Boss) return {.hardcore = !data().hardcoreModeUnlocked};
  const bool reachesNextWorld =
      world == World::Electronic || (isArcade(world) && level == Constants::CANT_LEVELS_PER_WORLD);
  if (!reachesNextWorld || data().isPowerUpUnlocked(powerUpOf(world))) return {};
  return {.powerUp = powerUpOf(world)};
}

// The hearts of both players are added up, and three or more give all the stars whatever the
// score. Below that each heart is worth 800 points: a score of 1000 with 2 hearts makes 2600,
// which is held against a sum that grows with the number of cells created. The comparison is
// strict, so equalling the sum is not enough.
int starsEarned(const CurrentLevelData& run) {
  const int hearts = run.getHealth(0) + (run.cantPlayers() > 1 ? run.getHealth(1) : 0);
  if (run.world() == World::Electronic || Main::hardcore || hearts >= 3) return ALL_STARS;

  const int points = run.getScore(0) + POINTS_PER_HEART * hearts;
  const auto beats = [&](int perBig, int perMedium, int perSmall) {
    return points >
           perBig * run.cantCreatedMayor + perMedium * run.cantCreatedMedia + perSmall * run.cantCreatedMenor;
  };
  if (beats(SCORE_TO_3_MAYOR, SCORE_TO_3_MEDIA, SCORE_TO_3_MENOR)) return ALL_STARS;
  // The conditional applies to the whole `||`: two hearts guarantee two stars even when the score
  // falls short, and any other win gets at least one.
  return beats(SCORE_TO_2_MAYOR, SCORE_TO_2_MEDIA, SCORE_TO_2_MENOR) || hearts == 2 ? 2 : 1;
}

Settlement settle(const GameState& level, bool won) {
  GAnalyticsManager::getInstance().logEvent("EndedGame", fmt::format("{}_{}", level.world, level.levelNum),
                                            won ? "Win" : "Lose");
  // Lives until settle() returns, so it spans every change to the data made below.
  const SaveFile::OneWrite together(data());
  data().updateLastLevelAndWorld(level.levelNum, level.world, !won);

  Settlement result{.won = won};
  if (level.world == World::Survival) {
    settleSurvival(level.currentLevelData, result);
  } else if (won) {
    settleWin(level, result);
  } else {
    settleLoss(level.currentLevelData, result);
  }
  return result;
}

}  // namespace game
