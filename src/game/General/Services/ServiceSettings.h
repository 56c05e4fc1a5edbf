// The identifiers and addresses of the outside services, from assets/services.json.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/General/RateMeManager.h"
#include "game/Words.h"

namespace game {

struct ServiceSettings {
  static ServiceSettings parse(std::string_view json);

  // The game's id of the achievement that the game services know by this identifier.
  [[nodiscard]] std::optional<std::string_view> achievementKnownAs(std::string_view identifier) const;

  std::string localPlayer;
  std::string rewardedVideo;
  std::map<Leaderboard, std::string> leaderboards;
  std::map<std::string_view, std::string> achievements;  // By the game's id.
  std::map<Link, std::string> links;
};

}  // namespace game
