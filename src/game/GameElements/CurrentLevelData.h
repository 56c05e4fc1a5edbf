// The record of the level that is running or has just ended: hearts, score, time, combos and the facts
// that decide stars and achievements.
#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "game/Constants.h"
#include "game/General/Singleton.h"

namespace game {

// What every level starts afresh.
struct LevelTallies {
  int secondsSurvived = 0;

  // Cells created, weighted by how much they are worth. The star thresholds follow from these.
  int cantCreatedMayor = 0;
  int cantCreatedMedia = 0;
  int cantCreatedMenor = 0;

  int timesPilled = 0;
  bool aCellWasHitByTobrino = false;
  bool wasHitBySnowyCell = false;
  bool wasHitOnlyByCells = true;
  bool wasHitOnlyByEnemies = true;
  bool wasHitOnlyBySnowyCells = true;
};

class CurrentLevelData : public Singleton<CurrentLevelData>, public LevelTallies {
 public:
  void init(World world, int level, int cantPlayers, int health);

  [[nodiscard]] World world() const { return world_; }
  [[nodiscard]] int level() const { return level_; }
  [[nodiscard]] int cantPlayers() const { return cantPlayers_; }

  // A hero lives on at 0 hearts and is dead at -1.
  [[nodiscard]] int getHealth(int player) const { return players_.at(player).hearts; }
  void setHealth(int player, int value);

  [[nodiscard]] int getScore(int player) const { return players_.at(player).score; }
  void setScore(int player, int value) { players_.at(player).score = value; }

  [[nodiscard]] int combosCounted() const { return combosCounted_; }
  [[nodiscard]] int combosCountedWithSameWeapon() const { return combosCountedWithSameWeapon_; }
  void addOneCombo();
  void resetComboStreak() { combosCounted_ = combosCountedWithSameWeapon_ = 0; }
  void resetComboWithSameWeapon() { combosCountedWithSameWeapon_ = 0; }
  void setCombosCountedToOne() { combosCounted_ = 1; }

  // With the player's number, before the hearts are stored.
  Signal<int> onDead;

 private:
  friend Singleton;
  CurrentLevelData() = default;

  struct Player {
    int hearts = 0;
    int score = 0;
  };

  World world_ = World::Electronic;
  int level_ = 1;
  int cantPlayers_ = 0;
  std::array<Player, Constants::MAX_PLAYERS> players_;
  int combosCounted_ = 0;
  int combosCountedWithSameWeapon_ = 0;
};

}  // namespace game
