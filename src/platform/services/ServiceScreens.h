// What a phone's services would show over the game. The local ones cannot draw, so the game does it for them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"

namespace platform {

class ServiceScreens {
 public:
  virtual void showLeaderboard(const std::string& board, const std::optional<ScoreEntry>& today,
                               const std::optional<ScoreEntry>& allTime) = 0;
  virtual void showAchievements(const std::vector<std::string>& unlocked) = 0;
  // A passing notice that does not interrupt the game.
  virtual void announceAchievement(const std::string& id) = 0;
  // `finished` is told whether the clip was watched to its end.
  virtual void playVideo(const std::string& clip, std::function<void(bool)> finished) = 0;

 protected:
  ~ServiceScreens() = default;
};

}  // namespace platform
