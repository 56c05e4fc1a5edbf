/*
 * Keeps one saved flag for each id in a fixed list, and passes a new unlock on to whoever must
 * hear of it. The constructor makes the flags, unlockAchievement sets them, and the queries and
 * the synchronisation read them. The same id also builds the save key, the key of the translated
 * text and the call to the game services.
 */
#include "game/General/Data/Achievements.h"

#include <numeric>

#include "game/Constants.h"
#include "game/General/Data/Wardrobe.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GGamesManager.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/States/ScreenRoles.h"

namespace game {
namespace {

// The order matters: the sections are consecutive slices of this list, so a new id also needs its
// section's size raised. Changing the spelling of an id changes its save key, and what was earned
// under the old one is no longer found.
constexpr auto IDS = words(
    // Completion, unlocks, combos, kills, Survival and specials.
    "complete_tutorial", "complete_game", "complete_stars", "complete_hardcore", "complete_boss_hardcore",
    "unlock_survival", "unlock_charge_1", "unlock_charge_2", "combo_1", "combo_2", "combo_3", "combo_4",
    "cels_1", "cels_2", "cels_3", "cels_4", "cels_big", "cels_mid", "cels_small", "survival_1", "survival_2",
    "survival_3", "survival_4", "fairy", "special_stpatricks",
    // Power-ups and weapons.
    "power_wpNormal", "power_energy", "power_wpMini", "power_freeze", "power_wpParabolic", "power_shield",
    "power_wpContinued", "power_invulnerability", "power_wpFire", "power_bomb", "power_wpMulti",
    // Three for each arcade world.
    "Tetris_win", "Tetris_1", "Tetris_2", "Arkanoid_win", "Arkanoid_1", "Arkanoid_2", "WonderBoy_win",
    "WonderBoy_1", "WonderBoy_2", "Pacman_win", "Pacman_1", "Pacman_2", "SnowBros_win", "SnowBros_1",
    "SnowBros_2", "KunfuMaster_win", "KunfuMaster_1", "KunfuMaster_2", "Pong_win", "Pong_1", "Pong_2",
    "DonkeyKong_win", "DonkeyKong_1", "DonkeyKong_2",
    // Earned by failing.
    "anti_lose_first_level", "anti_survive_least", "anti_special_Tetris", "anti_special_WonderBoy",
    "anti_special_SnowBros", "anti_special_KunfuMaster", "anti_special_Pong", "anti_special_DonkeyKong",
    "anti_die_Tetris", "anti_die_Arkanoid", "anti_die_WonderBoy", "anti_die_Pacman", "anti_die_SnowBros",
    "anti_die_KunfuMaster", "anti_die_Pong", "anti_die_DonkeyKong");
static_assert(IDS.size() == Constants::CANT_ACHIEVEMENTS);

constexpr std::array<std::size_t, Constants::ACHIEVEMENT_TYPES> SECTION_SIZES{
    Constants::ACHIEVEMENTS_TYPE_0, Constants::ACHIEVEMENTS_TYPE_1, Constants::ACHIEVEMENTS_TYPE_2,
    Constants::ACHIEVEMENTS_TYPE_3};

}  // namespace

std::span<const std::string_view> Achievements::achievementIds() { return IDS; }

std::span<const std::string_view> Achievements::achievementIds(int section) {
  // Read first because at() throws for a section that does not exist, before the sum below can run
  // past the array.
  const std::size_t size = SECTION_SIZES.at(section);
  // A section starts where the earlier ones end: section 0 at 0, section 2 at the sum of the first
  // two sizes.
  return achievementIds().subspan(std::reduce(SECTION_SIZES.begin(), SECTION_SIZES.begin() + section), size);
}

std::string Achievements::achievementText(std::string_view id) {
  return Traduction::getTrad(fmt::format("ach_{}", id));
}

Achievements::Achievements(SaveFile& file, Wardrobe& wardrobe) : file_(file), wardrobe_(wardrobe) {
  for (const std::string_view id : IDS) {
    // The map's keys are views into IDS, which lives as long as the program, so they stay valid.
    // The id "fairy" is saved as "Achievement_fairy" and starts as false.
    earned_.try_emplace(id, file, fmt::format("Achievement_{}", id), false,
                        SaveRule<bool>{.group = Group::achievements});
  }
}

void Achievements::unlockAchievement(std::string_view id, bool report) {
  const auto entry = earned_.find(id);
  // An achievement that is already earned stops here too, so callers may ask again without a
  // second message, event or submission.
  if (entry == earned_.end() || entry->second) return;
  entry->second = true;
  // Outside a level there is no such screen, and the unlock goes on without a message.
  if (auto* level = Main::currentScreen<LevelRole>()) level->showAchievement(achievementText(id), id);
  if (report) GAnalyticsManager::getInstance().logEvent("AchievementUnlocked", id);
  if (id == "complete_game") wardrobe_.unlockPyjama(Pyjama::classic_dede);
  GGamesManager::getInstance().unlockAchievement(id);
}

bool Achievements::isAchievementUnlocked(std::string_view id) const {
  const auto entry = earned_.find(id);
  return entry != earned_.end() && entry->second;
}

void Achievements::saveAchievementsData() {
  for (const auto& [id, earned] : earned_) earned.write();
  file_.saveSharedObject();
}

void Achievements::synchronizeGGamesAchievements() const {
  for (const std::string_view id : IDS) {
    if (isAchievementUnlocked(id)) GGamesManager::getInstance().unlockAchievement(id);
  }
}

}  // namespace game
