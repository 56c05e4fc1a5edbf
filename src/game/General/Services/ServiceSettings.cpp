/*
 * Reads the settings of the services from JSON and finds the game's id behind a service's
 * identifier.
 */
#include "game/General/Services/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "game/General/Data/Achievements.h"

namespace game {

ServiceSettings ServiceSettings::parse(std::string_view json) {
  const auto root = nlohmann::json::parse(json);
  // The player, the video and the leaderboards are required: at throws if one is absent.
  ServiceSettings settings{.localPlayer = root.at("localPlayer"),
                           .rewardedVideo = root.at("advertising").at("rewardedVideo")};
  for (const Leaderboard board : allOf<Leaderboard>()) {
    settings.leaderboards[board] = root.at("leaderboards").at(toText(board));
  }
  for (const std::string_view id : Achievements::achievementIds()) {
    // An achievement that is not listed goes by the game's own id, whereas a link that is not
    // listed gets an empty address.
    settings.achievements[id] = root.at("achievements").value(id, std::string(id));
  }
  for (const Link link : allOf<Link>()) settings.links[link] = root.at("links").value(toText(link), "");
  return settings;
}

std::optional<std::string_view> ServiceSettings::achievementKnownAs(std::string_view identifier) const {
  for (const auto& [id, known] : achievements) {
    if (known == identifier) return id;
  }
  return std::nullopt;
}

}  // namespace game
