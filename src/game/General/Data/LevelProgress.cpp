/*
 * Records what the player has reached on each level, the Survival bests and the run of losses on
 * the last level played. Nearly every level method goes through find, which turns a world and a
 * level counted from 1 into a record, or null if there is none. Setters only ever raise a value
 * and mostly change it with hold, leaving the writing to saveLevelsData. Achievements are asked
 * for after the value is in place, because their conditions read the same records.
 */
#include "game/General/Data/LevelProgress.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "game/Constants.h"
#include "game/General/Data/Achievements.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GGamesManager.h"

namespace game {
namespace {

constexpr int LEVELS = Constants::CANT_LEVELS_PER_WORLD;
constexpr int MAX_STARS = 3;
constexpr int WON_AT_HARDCORE = 3;
// The count starts at 0 with the first loss, so the third one makes it 2.
constexpr int THIRD_LOSS = 2;
constexpr std::size_t BEST_SCORE = 0, BEST_TIME = 1;

// The rule shared by values that belong to the player's progress; without `valid` no check is
// given.
template <class T>
SaveRule<T> progress(Group group, std::function<bool(const T&)> valid = {}) {
  return {.valid = std::move(valid), .write = Write::lazily, .group = group, .reset = Reset::progress};
}

bool holdsNoNegative(const LevelProgress::SurvivalRecords& records) {
  const auto noNegative = within(0);
  for (const auto& heroes : records) {
    for (const auto& record : heroes) {
      if (!std::all_of(record.begin(), record.end(), noNegative)) return false;
    }
  }
  return true;
}

bool isWorldOrNone(const std::string& word) { return word == "none" || fromText<World>(word); }

void logLevelEvent(std::string_view category, World world, int level, std::optional<double> value = {}) {
  GAnalyticsManager::getInstance().logEvent(category, fmt::format("{}_{}", world, level), {}, value);
}

}  // namespace

// The keys count levels from 0, while the public methods count from 1: level 1 of Tetris has its
// stars under "Tetris_0_stars". Only the first Electronic level starts unlocked.
LevelProgress::Record::Record(SaveFile& file, World world, int index)
    : unlocked(file, fmt::format("{}_{}_unlocked", world, index), world == World::Electronic && index == 0,
               progress<bool>(Group::levels)),
      stars(file, fmt::format("{}_{}_stars", world, index), 0, progress(Group::levels, within(0, MAX_STARS))),
      score(file, fmt::format("{}_{}_score", world, index), 0, progress(Group::levels, within(0))),
      difficulty(file, fmt::format("{}_{}_difficulty", world, index), 0,
                 progress(Group::levels, within(0, WON_AT_HARDCORE))) {}

LevelProgress::LevelProgress(SaveFile& file, Achievements& achievements)
    : file_(file),
      achievements_(achievements),
      survival_(file, "survivalHighscores", {}, {.valid = holdsNoNegative, .reset = Reset::inMemory}),
      consecutiveLoses_(file, "consecutiveLoses", 0, progress(Group::achievements, within(-1))),
      lastLevelPlayed_(file, "lastLevelPlayed", -1, progress(Group::achievements, within(-1, LEVELS))),
      lastWorldPlayed_(file, "lastWorldPlayed", "none",
                       progress<std::string>(Group::achievements, isWorldOrNone)) {
  // find works out a place from this order, so the worlds must be added by their number, with
  // LEVELS records for each, even for a world that uses only its first.
  for (const World world : STORY_WORLDS) {
    for (int index = 0; index < LEVELS; ++index) records_.emplace_back(file, world, index);
  }
}

// Level 1 of world number 2 is at 2 * LEVELS. Survival has no records, and a world that is not an
// arcade one has only level 1; anything else gives null, which the callers must check.
const LevelProgress::Record* LevelProgress::find(World world, int level) const {
  if (world == World::Survival || level < 1 || level > (isArcade(world) ? LEVELS : 1)) return nullptr;
  return &records_[numberOf(world) * LEVELS + level - 1];
}

LevelProgress::Record* LevelProgress::find(World world, int level) {
  // The cast takes off only the const that as_const has just added.
  return const_cast<Record*>(std::as_const(*this).find(world, level));
}

void LevelProgress::unlockLevel(World world, int level, bool report) {
  Record* record = find(world, level);
  if (!record || record->unlocked) return;
  if (report) logLevelEvent("LevelUnlocked", world, level);
  record->unlocked.hold(true);
}

bool LevelProgress::isLevelUnlocked(World world, int level) const {
  const Record* record = find(world, level);
  return record && record->unlocked;
}

void LevelProgress::setLevelStars(World world, int level, int stars, bool report) {
  Record* record = find(world, level);
  // An equal result is no improvement, so it logs no event either.
  if (!record || stars > MAX_STARS || stars <= record->stars) return;
  if (report) logLevelEvent("NewStars", world, level, stars);
  record->stars.hold(stars);
  // The total is taken after the hold above, so it includes the new stars.
  if (totalStars() == Constants::CANT_STARS_TOTAL) achievements_.unlockAchievement("complete_stars", report);
}

void LevelProgress::setLevelScore(World world, int level, int score) {
  Record* record = find(world, level);
  if (!record || score <= record->score) return;
  logLevelEvent("NewScore", world, level, score);
  record->score.hold(score);
}

void LevelProgress::setLevelDifficulty(World world, int level, int difficulty) {
  Record* record = find(world, level);
  if (!record) return;
  if (difficulty > record->difficulty) record->difficulty.hold(difficulty);
  // Tested even when the record did not rise, so winning again at hardcore can still give an
  // achievement that was missed.
  if (difficulty == WON_AT_HARDCORE && isAllWonAtHardcore())
    achievements_.unlockAchievement("complete_hardcore");
}

bool LevelProgress::isAllWonAtHardcore() const {
  for (const World world : ARCADE_WORLDS) {
    for (int level = 1; level <= LEVELS; ++level) {
      if (getLevelDifficulty(world, level) != WON_AT_HARDCORE) return false;
    }
  }
  return true;
}

// A level without a record counts as 0 stars, which lets the sums below run over every level
// number. The score and the difficulty give -1 instead, to tell it from a level that has only 0.
int LevelProgress::getLevelStars(World world, int level) const {
  const Record* record = find(world, level);
  return record ? record->stars.get() : 0;
}

int LevelProgress::getLevelScore(World world, int level) const {
  const Record* record = find(world, level);
  return record ? record->score.get() : -1;
}

int LevelProgress::getLevelDifficulty(World world, int level) const {
  const Record* record = find(world, level);
  return record ? record->difficulty.get() : -1;
}

// Only raises: better stars or difficulty stay as they are, and level numbers without a record are
// passed over.
void LevelProgress::raiseWorld(World world, int stars, int difficulty) {
  for (int level = 1; level <= LEVELS; ++level) {
    unlockLevel(world, level, false);
    setLevelStars(world, level, stars, false);
    setLevelDifficulty(world, level, difficulty);
  }
}

int LevelProgress::getWorldStars(World world) const {
  int stars = 0;
  for (int level = 1; level <= LEVELS; ++level) stars += getLevelStars(world, level);
  return stars;
}

int LevelProgress::totalStars() const {
  int stars = 0;
  for (const World world : STORY_WORLDS) stars += getWorldStars(world);
  return stars;
}

// One star on the last level is enough, whatever the earlier levels have.
bool LevelProgress::isBeaten(World world) const { return getLevelStars(world, LEVELS) > 0; }

int LevelProgress::levelsXUnlocked() const {
  return static_cast<int>(std::count_if(ARCADE_WORLDS.begin(), ARCADE_WORLDS.end(),
                                        [this](World world) { return isBeaten(world); }));
}

bool LevelProgress::areAllLevelsXUnlocked() const { return levelsXUnlocked() == std::ssize(ARCADE_WORLDS); }

int LevelProgress::getLastWorld() const {
  if (!isLevelUnlocked(World::Tetris, 1)) return 0;
  // The search always finds something, since Tetris passed the same test above, so its result can
  // be read without a check. It runs from the end and gives the furthest unlocked world, even if
  // one before it is locked.
  return numberOf(*std::find_if(STORY_WORLDS.rbegin(), STORY_WORLDS.rend(),
                                [this](World world) { return isLevelUnlocked(world, 1); }));
}

int LevelProgress::getLastWorldSaved() const {
  if (!isLevelUnlocked(World::Tetris, 1)) return 0;
  // Looks for a beaten world, not just an unlocked one, so it can lag behind getLastWorld. With
  // Tetris open and nothing beaten, the answer is 0.
  const auto beaten = std::find_if(ARCADE_WORLDS.rbegin(), ARCADE_WORLDS.rend(),
                                   [this](World world) { return isBeaten(world); });
  return beaten == ARCADE_WORLDS.rend() ? 0 : numberOf(*beaten);
}

// Score and time are kept apart and may come from different runs: 500 points in 60 seconds, then
// 300 in 90, leaves 500 and 90. `heroes` counts from 1, and at() throws for a number outside the
// table.
void LevelProgress::addSurvivalScore(int heroes, Difficulty difficulty, int score, int seconds) {
  if (score < 0 || seconds < 0) return;
  SurvivalRecords records = survival_;
  auto& best = records.at(heroes - 1).at(numberOf(difficulty));
  best[BEST_SCORE] = std::max(best[BEST_SCORE], score);
  best[BEST_TIME] = std::max(best[BEST_TIME], seconds);
  survival_.hold(records);

  GAnalyticsManager::getInstance().logEvent("NewSurvivalMetric", "Score", {}, score);
  GAnalyticsManager::getInstance().logEvent("NewSurvivalMetric", "Time", {}, seconds);
  // The leaderboards get this run's own figures, not the bests, with the time in milliseconds: 90
  // seconds are sent as 90000.
  GGamesManager::getInstance().submitScore(Constants::LEADERBOARD_TIME, seconds * 1000);
  GGamesManager::getInstance().submitScore(Constants::LEADERBOARD_SCORE, score);
}

int LevelProgress::getSurvivalScore(int heroes, Difficulty difficulty) const {
  return survival_.get().at(heroes - 1).at(numberOf(difficulty))[BEST_SCORE];
}

int LevelProgress::getSurvivalTime(int heroes, Difficulty difficulty) const {
  return survival_.get().at(heroes - 1).at(numberOf(difficulty))[BEST_TIME];
}

void LevelProgress::saveLevelsData() {
  for (const SavedKey* saved : file_.savedKeys()) {
    if (saved->group == Group::levels) saved->write();
  }
  // Its rule names no group, so it is written here by name.
  survival_.write();
  file_.saveSharedObject();
}

bool LevelProgress::isLastPlayed(int level, World world) const {
  return lastLevelPlayed_ == level && lastWorldPlayed_.get() == toText(world);
}

void LevelProgress::updateLastLevelAndWorld(int level, World world, bool lost) {
  // Must come before the two lines below, because getConsecutiveLoses compares with the level
  // played before. Three losses in a row on one level give 0, 1 and 2; a win gives -1, and a loss
  // on another level starts again at 0.
  consecutiveLoses_ = lost ? saturatingAdd(getConsecutiveLoses(level, world), 1) : -1;
  lastLevelPlayed_ = level;
  lastWorldPlayed_ = std::string(toText(world));
  // Equality asks for it on the third loss only. A world with no such achievement makes an unknown
  // id, which is ignored.
  if (consecutiveLoses_ == THIRD_LOSS) achievements_.unlockAchievement(fmt::format("anti_die_{}", world));
  file_.saveSharedObject();
}

// For any level but the last one played the answer is -1, so the count never carries over to
// another level.
int LevelProgress::getConsecutiveLoses(int level, World world) const {
  return isLastPlayed(level, world) ? consecutiveLoses_.get() : -1;
}

}  // namespace game
