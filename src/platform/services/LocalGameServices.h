// Game services for the one player of this machine, kept in a file of their own beside the saved data.
#pragma once

#include "platform/services/GameServices.h"
#include "platform/storage/KeyValueStore.h"

namespace platform {

class Answers;
class Platform;
class ServiceScreens;

// A sign-in lasts for the run. The day of the daily span is the UTC day.
class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(Platform& machine, Answers& answers, ServiceScreens& screens, std::string player);

  void signIn(std::function<void(const std::string&)> answer) override;
  [[nodiscard]] bool isSignedIn() const override { return signedIn_; }
  void submitScore(const std::string& board, int score) override;
  void loadPlayerScore(const std::string& board, TimeSpan span,
                       std::function<void(const std::optional<ScoreEntry>&)> answer) override;
  void unlockAchievement(const std::string& id) override;
  void loadAchievements(std::function<void(const std::vector<std::string>&)> answer) override;
  void showLeaderboard(const std::string& board) override;
  void showAchievements() override;

 private:
  [[nodiscard]] int today() const;
  [[nodiscard]] std::optional<ScoreEntry> entry(const std::string& board, TimeSpan span) const;
  [[nodiscard]] std::vector<std::string> unlocked() const;

  Platform& machine_;
  Answers& answers_;
  ServiceScreens& screens_;
  std::string player_;
  KeyValueStore store_;
  bool signedIn_ = false;
};

}  // namespace platform
