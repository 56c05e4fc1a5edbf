/*
 * Resets the level's record and keeps hearts and combos, unlocking achievements as they reach
 * their marks.
 */
#include "game/GameElements/CurrentLevelData.h"

#include <algorithm>

#include "game/General/GameData.h"

namespace game {

void CurrentLevelData::init(World world, int level, int cantPlayers, int health) {
  // Only the tallies are replaced, so the listeners of onDead stay.
  static_cast<LevelTallies&>(*this) = {};
  world_ = world;
  level_ = level;
  cantPlayers_ = cantPlayers;
  players_.fill({.hearts = health});
  resetComboStreak();
}

void CurrentLevelData::setHealth(int player, int value) {
  const int hearts = std::clamp(value, -1, Constants::MAX_HEALTH);
  // Listeners still read the old hearts here. A value of -3 is stored as -1.
  if (hearts < 0) onDead.dispatch(player);
  players_.at(player).hearts = hearts;
  if (hearts == Constants::MAX_HEALTH) GameData::getInstance().unlockAchievement("power_energy");
}

void CurrentLevelData::addOneCombo() {
  constexpr std::pair<int, std::string_view> MILESTONES[] = {
      {5, "combo_1"}, {20, "combo_2"}, {50, "combo_3"}, {100, "combo_4"}};

  ++combosCounted_;
  ++combosCountedWithSameWeapon_;
  for (const auto& [kills, achievement] : MILESTONES) {
    // Equality unlocks each mark as the streak passes it, not at every kill after.
    if (combosCounted_ == kills) GameData::getInstance().unlockAchievement(achievement);
  }
}

}  // namespace game
