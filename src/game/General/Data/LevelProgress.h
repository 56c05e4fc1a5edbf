// The records of every level and of Survival. They change in memory; saveLevelsData() writes them all.
#pragma once

#include <array>
#include <deque>

#include "game/General/Data/Saved.h"
#include "game/Words.h"

namespace game {

class Achievements;

// Levels count from 1. A level that does not exist is locked, and ignores what is written to it.
class LevelProgress {
 public:
  // By number of heroes and by difficulty: the best score and the best time.
  using SurvivalRecords = std::array<std::array<std::array<int, 2>, 3>, 2>;

  // The number of the world on which the carousel and the level grid open. Not saved.
  int worldToDisplay = 0;

  // `report` tells the analytics.
  void unlockLevel(World world, int level, bool report);
  [[nodiscard]] bool isLevelUnlocked(World world, int level) const;

  // Each setter keeps the best value. A level's difficulty is 0 until it is won, then 1 (easy) to 3.
  void setLevelStars(World world, int level, int stars, bool report);
  void setLevelScore(World world, int level, int score);
  void setLevelDifficulty(World world, int level, int difficulty);
  [[nodiscard]] int getLevelStars(World world, int level) const;
  // These two are -1 for a level that does not exist.
  [[nodiscard]] int getLevelScore(World world, int level) const;
  [[nodiscard]] int getLevelDifficulty(World world, int level) const;

  // Unlocks every level of a world, with at least these stars and this difficulty.
  void raiseWorld(World world, int stars, int difficulty);

  [[nodiscard]] int getWorldStars(World world) const;
  [[nodiscard]] int totalStars() const;
  // How many arcade worlds have been beaten: their level X (ten) has a star.
  [[nodiscard]] int levelsXUnlocked() const;
  [[nodiscard]] bool areAllLevelsXUnlocked() const;
  // The number of the last world that is open, and of the last arcade world that was beaten.
  [[nodiscard]] int getLastWorld() const;
  [[nodiscard]] int getLastWorldSaved() const;

  // Also submits the run to the leaderboards.
  void addSurvivalScore(int heroes, Difficulty difficulty, int score, int seconds);
  [[nodiscard]] int getSurvivalScore(int heroes, Difficulty difficulty) const;
  [[nodiscard]] int getSurvivalTime(int heroes, Difficulty difficulty) const;

  void saveLevelsData();

  // Records the end of a level, and saves it at once.
  void updateLastLevelAndWorld(int level, World world, bool lost);
  // The losses in a row less one, when this is the level last played and it was lost; otherwise -1.
  [[nodiscard]] int getConsecutiveLoses(int level, World world) const;

 protected:
  LevelProgress(SaveFile& file, Achievements& achievements);

 private:
  struct Record {
    Record(SaveFile& file, World world, int index);

    Saved<bool> unlocked;
    Saved<int> stars;
    Saved<int> score;
    Saved<int> difficulty;
  };

  [[nodiscard]] const Record* find(World world, int level) const;
  Record* find(World world, int level);
  [[nodiscard]] bool isBeaten(World world) const;
  [[nodiscard]] bool isAllWonAtHardcore() const;
  [[nodiscard]] bool isLastPlayed(int level, World world) const;

  SaveFile& file_;
  Achievements& achievements_;
  std::deque<Record> records_;  // Ten for every world, also for those that have one level.
  Saved<SurvivalRecords> survival_;
  Saved<int> consecutiveLoses_;
  Saved<int> lastLevelPlayed_;
  Saved<std::string> lastWorldPlayed_;
};

}  // namespace game
