// The game services: sign-in, leaderboards, achievements, and the restore of a returning player.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Tween.h"
#include "game/General/Singleton.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace platform {
class GameServices;
}

namespace game {

// While the player is signed out, only signIn() and the service's own screens, which sign in first, do
// anything. Answers come in a later frame.
class GGamesManager : public Singleton<GGamesManager> {
 public:
  // The answer to loadScores(): the name and the score of the player if first for the day, else "---" and 0.
  Signal<const std::string&, int> onScoresLoadedSignal;

  [[nodiscard]] bool isSupported() const { return service_ != nullptr; }

  // A player who has not won the tutorial on this device gets coins and progress back.
  void signIn() { signIn(false, {}); }
  // When the player asks for it the service welcomes them, as a phone's does.
  void askToSignIn(Callback then = {}) { signIn(true, std::move(then)); }
  [[nodiscard]] bool checkSignedIn() const;

  void submitScore(Leaderboard board, int score);
  void loadScores(Leaderboard board);
  // `id` is the game's own; the settings tell its identifier on the service.
  void unlockAchievement(std::string_view id);

  // The service's own screens.
  void showLeaderboard(Leaderboard board);
  void showAchievements();

 private:
  friend Singleton;
  GGamesManager();

  void signIn(bool welcome, Callback then);
  void loadCoinsFromLeaderBoard();
  void loadAchievements();

  platform::GameServices* service_;
};

}  // namespace game
