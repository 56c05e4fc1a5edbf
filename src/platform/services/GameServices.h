// A games network: a player's account, leaderboards and achievements.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ScoreEntry {
  std::string player;
  int score = 0;
  int rank = 0;  // From 1.
};

enum class TimeSpan { today, allTime };

// Answers come between two frames, never from within the request. Only signIn() may be called signed out.
class GameServices {
 public:
  virtual ~GameServices() = default;

  // Answers, if it succeeds, with the player's name.
  virtual void signIn(std::function<void(const std::string&)> answer) = 0;
  [[nodiscard]] virtual bool isSignedIn() const = 0;

  virtual void submitScore(const std::string& board, int score) = 0;
  // Answers with nothing when the player has no entry or the request fails.
  virtual void loadPlayerScore(const std::string& board, TimeSpan span,
                               std::function<void(const std::optional<ScoreEntry>&)> answer) = 0;

  virtual void unlockAchievement(const std::string& id) = 0;
  // Answers with the identifiers of the unlocked ones.
  virtual void loadAchievements(std::function<void(const std::vector<std::string>&)> answer) = 0;

  virtual void showLeaderboard(const std::string& board) = 0;
  virtual void showAchievements() = 0;
};

}  // namespace platform
