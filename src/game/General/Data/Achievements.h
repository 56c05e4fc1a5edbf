// The 76 achievements, and which of them the player has earned.
#pragma once

#include <map>
#include <span>

#include "game/General/Data/Saved.h"

namespace game {

class Wardrobe;

class Achievements {
 public:
  // Every id, in the order of the achievements screen; and those of one of its four sections.
  static std::span<const std::string_view> achievementIds();
  static std::span<const std::string_view> achievementIds(int section);
  // The title and the description in the current language, joined by one underscore.
  static std::string achievementText(std::string_view id);

  // Saves it, shows it in a running level and tells the game services. `report` also tells the analytics.
  // Callers build ids from a world or a number, so one that names no achievement is ignored.
  void unlockAchievement(std::string_view id, bool report = true);
  [[nodiscard]] bool isAchievementUnlocked(std::string_view id) const;

  void saveAchievementsData();
  // Sends every earned achievement to the game services.
  void synchronizeGGamesAchievements() const;

 protected:
  Achievements(SaveFile& file, Wardrobe& wardrobe);

 private:
  SaveFile& file_;
  Wardrobe& wardrobe_;
  std::map<std::string_view, Saved<bool>> earned_;
};

}  // namespace game
