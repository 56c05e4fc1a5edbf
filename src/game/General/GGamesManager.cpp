/*
 * Passes sign-in, scores and achievements to the platform's service, and turns its answers into a
 * signal or restored game data. The service pointer is fetched once and stays null where there is
 * no service, so the public methods test it before use. The settings translate the game's boards
 * and achievement ids into the service's identifiers, and achievements back again.
 */
#include "game/General/GGamesManager.h"

#include "game/General/GameData.h"
#include "game/General/Services/ProgressRestore.h"
#include "game/General/Services/Services.h"
#include "platform/Log.h"

namespace game {
namespace {

using Entry = std::optional<platform::ScoreEntry>;

const ServiceSettings& settings() { return Services::getInstance().settings; }

}  // namespace

GGamesManager::GGamesManager() : service_(Services::getInstance().games.get()) {
  if (!service_) platform::log("GGames is not supported on this platform.");
}

bool GGamesManager::checkSignedIn() const { return service_ && service_->isSignedIn(); }

void GGamesManager::signIn(bool welcome, Callback then) {
  // A player who is already signed in gets no call of `then`, so the screens below test
  // checkSignedIn() before they ask.
  if (!service_ || service_->isSignedIn()) return;
  service_->signIn([this, welcome, then = std::move(then)](const std::string& player) {
    if (welcome) Services::getInstance().overlay.welcome(player);
    // The restore is skipped once the tutorial has been won, so that the service's answers do not
    // touch progress made on this device.
    if (!GameData::getInstance().levelSelectionUnlocked) {
      loadCoinsFromLeaderBoard();
      loadAchievements();
    }
    if (then) then();
  });
}

void GGamesManager::submitScore(Leaderboard board, int score) {
  if (checkSignedIn()) service_->submitScore(settings().leaderboards.at(board), score);
}

void GGamesManager::loadScores(Leaderboard board) {
  if (!checkSignedIn()) return;
  service_->loadPlayerScore(
      settings().leaderboards.at(board), platform::TimeSpan::today, [this](const Entry& entry) {
        // An empty answer is tested before its rank is read. Rank 2 with 900 points sends "---"
        // and 0; rank 1 sends the name and 900.
        const bool first = entry && entry->rank == 1;
        onScoresLoadedSignal.dispatch(first ? entry->player : "---", first ? entry->score : 0);
      });
}

void GGamesManager::unlockAchievement(std::string_view id) {
  if (checkSignedIn()) service_->unlockAchievement(settings().achievements.at(id));
}

// As a phone's services do, they ask a player who is signed out to sign in, and then show the screen.
void GGamesManager::showLeaderboard(Leaderboard board) {
  if (!service_) return;
  // The call is repeated from the sign-in's answer, and goes on to the line below if the service
  // then reports the player as signed in.
  if (!checkSignedIn()) return askToSignIn([this, board] { showLeaderboard(board); });
  service_->showLeaderboard(settings().leaderboards.at(board));
}

void GGamesManager::showAchievements() {
  if (!service_) return;
  if (!checkSignedIn()) return askToSignIn([this] { showAchievements(); });
  service_->showAchievements();
}

void GGamesManager::loadCoinsFromLeaderBoard() {
  const std::string& board = settings().leaderboards.at(Leaderboard::money);
  service_->loadPlayerScore(board, platform::TimeSpan::allTime, [](const Entry& entry) {
    if (entry) GameData::getInstance().updateTotalCoinsBoughtFromLeaderboard(entry->score);
  });
}

void GGamesManager::loadAchievements() {
  service_->loadAchievements([](const std::vector<std::string>& unlocked) {
    std::vector<std::string_view> ids;
    for (const std::string& identifier : unlocked) {
      // Identifiers that the settings do not know are skipped, so only the game's own ids reach
      // the restore.
      if (const auto id = settings().achievementKnownAs(identifier)) ids.push_back(*id);
    }
    restoreProgress(ids);
  });
}

}  // namespace game
