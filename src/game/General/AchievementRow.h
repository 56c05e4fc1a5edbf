// One line of the achievements screen. A locked one hides its medal and its title, but says what to do.
#pragma once

#include <string_view>

#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

class AchievementRow : public Sprite {
 public:
  static constexpr auto BACKGROUND = "bg_powerup_off";

  explicit AchievementRow(std::string_view id);
};

}  // namespace game
