// Combos, points and coins, and the small effects that show them.
#include <algorithm>

#include "game/GameElements/Fxs/FloatingTexts.h"
#include "game/GameElements/Fxs/FxAchievement.h"
#include "game/GameElements/Fxs/Puffs.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/HUD/HUDCombo.h"
#include "game/GameElements/Tobrino.h"
#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

// Keeps the combo streak, the score and the kills that earn achievements, and makes the short
// effects that show them. addOneCombo extends the streak and restarts its time, while
// updateCombos, run each frame, fades the counter and then ends the streak. addToScore reads that
// streak as its multiplier. Effects come from pools with a limit, and one that finds no room is
// skipped.
constexpr std::array COMPLIMENT_STREAKS{5, 10, 20, 50, 100};
constexpr int SAME_WEAPON_STREAK = 30;
constexpr std::array WEAPONS_WITH_ACHIEVEMENT{Weapon::mini, Weapon::multi, Weapon::parabolic, Weapon::fire};
constexpr int KILLS_UNDER_POWER = 20;  // In one freeze, or in one invulnerability.
constexpr int MAX_EFFECTS = 10;        // Of one kind at a time.
constexpr Seconds COIN_GAP = 0.1s;
constexpr Seconds TOAST_RETRY = 1s;

// Asked before each effect is taken from its pool, which keeps at most ten of a kind alive.
bool hasRoom(const PoolBase& effects) { return effects.liveCount() < MAX_EFFECTS; }

}  // namespace

void GameState::addOneCombo() {
  currentLevelData.addOneCombo();
  const Weapon weapon = hero().projectilesState();
  // Tested for equality, so passing 30 unlocks once and later hits of the same streak do not ask
  // again.
  if (currentLevelData.combosCountedWithSameWeapon() == SAME_WEAPON_STREAK &&
      std::count(WEAPONS_WITH_ACHIEVEMENT.begin(), WEAPONS_WITH_ACHIEVEMENT.end(), weapon) > 0) {
    GameData::getInstance().unlockAchievement(fmt::format("power_{}", traitsOf(weapon).powerUp));
  }
  // Restarts the time window, even in the middle of the fade, so a hit then saves the streak.
  contToStopComboStreak_ = 0;

  const int streak = currentLevelData.combosCounted();
  if (streak < 2) return;
  if (streak == 2) {
    alphaCombo_ = 0;
    hudArcade_->appearComboWord();
  }
  hudArcade_->updateComboNumber(streak);
  // Only exact values earn a compliment: a streak of 20 gives index 2, while 21 gives none.
  if (const auto* found = std::find(COMPLIMENT_STREAKS.begin(), COMPLIMENT_STREAKS.end(), streak);
      found != COMPLIMENT_STREAKS.end()) {
    hudArcade_->setComboCompliment(static_cast<int>(found - COMPLIMENT_STREAKS.begin()));
  }
}

// A streak lasts as long as its counter can be seen.
void GameState::updateCombos() {
  const int streak = currentLevelData.combosCounted();
  // A counter of -1 means that no streak is being timed.
  if (contToStopComboStreak_ >= 0 && streak > 0) {
    if (contToStopComboStreak_++ <= frames(Constants::COMBO_TIME_WINDOW)) {
      if (streak > 1) alphaCombo_ = std::min(alphaCombo_ + perFrame(0.34), 1.0);
    } else {
      alphaCombo_ = std::max(alphaCombo_ - perFrame(0.25), 0.0);
      // The streak is dropped only once the counter has faded out completely; until then its
      // multiplier still applies.
      if (alphaCombo_ == 0) {
        contToStopComboStreak_ = -1;
        currentLevelData.resetComboStreak();
      }
    }
  }
  hudArcade_->updateAlphaCombo(alphaCombo_);
}

// Whoever scores, the points are player 0's.
void GameState::addToScore(int scoreToAdd, Vec2 at, bool multiplyByCombo) {
  // With a streak of 4, 10 points become 40. With no streak the product is 0, so a multiplied
  // score needs the combo to be added first.
  const int points = multiplyByCombo ? scoreToAdd * currentLevelData.combosCounted() : scoreToAdd;
  // Saturating, so a huge total stays at its limit instead of wrapping to a negative score.
  currentLevelData.setScore(0, saturatingAdd(currentLevelData.getScore(0), points));
  hud->setScore(currentLevelData.getScore(0));
  createFxScore(points, at);
}

void GameState::cellKilled(bool byInvulnerability) {
  GameData& data = GameData::getInstance();
  // The count rises only while frozen, because the flag is tested first, and equality unlocks just
  // at the twentieth kill.
  if (celsFreezed && ++cellsKilledWhileFrozen_ == KILLS_UNDER_POWER) data.unlockAchievement("power_freeze");
  if (byInvulnerability && ++cellsKilledWhileInvulnerable == KILLS_UNDER_POWER) {
    data.unlockAchievement("power_invulnerability");
  }
}

void GameState::coinCollected(Vec2 at, int times) {
  // Three coins start at 0, 0.1 and 0.2 seconds on the game clock, so a pause holds back those
  // still to come.
  for (int i = 0; i < times; ++i) after(i * COIN_GAP, [this, at] { hud->animateCoins(at); });
}

void GameState::showAchievement(std::string_view text, std::string_view id) {
  // The texts are copied into strings because a retry runs later, when the views passed in may no
  // longer be valid.
  const FxAchievement::Params toast{.text = std::string(text), .id_ach = std::string(id)};
  // One toast at a time: while another is live, this one tries again every second until the pool
  // is empty.
  if (achievementPool.liveCount() == 0) return achievementPool.get(toast).animate();
  after(TOAST_RETRY, [this, toast] { showAchievement(toast.text, toast.id_ach); });
}

void GameState::createFxPowerUp(const std::string& id, Vec2 at) {
  if (hasRoom(fxPowerUpPool)) fxPowerUpPool.get({.at = at, .id = id});
}

void GameState::createFxImpact(Vec2 at, bool miss, double scale) {
  if (hasRoom(fxImpactPool)) fxImpactPool.get({.at = at, .miss = miss, .fxScale = scale});
}

void GameState::createFxCriaBirth(Vec2 at, Direction direction, std::string_view sound) {
  // Returns before the sound as well, so a birth that is not drawn is not heard either.
  if (!hasRoom(fxCriaBirthPool)) return;
  fxCriaBirthPool.get({.at = at, .direction = direction});
  if (!sound.empty()) playSound(sound);
}

void GameState::createFxScore(int score, Vec2 at) {
  if (hasRoom(fxScorePool)) fxScorePool.get({.at = at, .score = score});
}

}  // namespace game
