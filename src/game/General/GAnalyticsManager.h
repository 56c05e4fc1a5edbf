// Where screens and events are reported. The game ships no tracker, so nothing is recorded or sent.
#pragma once

#include <optional>
#include <string_view>

#include "game/General/Singleton.h"

namespace game {

class GAnalyticsManager : public Singleton<GAnalyticsManager> {
 public:
  void trackScreen(std::string_view /*screen*/) {}
  void logEvent(std::string_view /*category*/, std::string_view /*action*/, std::string_view /*label*/ = {},
                std::optional<double> /*value*/ = {}) {}

 private:
  friend Singleton;
  GAnalyticsManager() = default;
};

}  // namespace game
