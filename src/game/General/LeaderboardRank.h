// One column of a survival board in the game's own boards screen: the ten best and the player's own place,
// by time or by score. The boards are read from the game-services platform, which this build never asks.
#pragma once

#include <array>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/Prelude.h"

namespace game {

class LeaderboardRank final : public Sprite {
 public:
  static constexpr int ROWS = 10;
  static constexpr double WIDTH = 150;

  // `kind` is "time" or "score".
  explicit LeaderboardRank(std::string kind);

  const std::string kind;

  // The board's entries would be shown here; nothing fills them in this build.
  void fill() {}
  void fillPlayer() {}
  void setNotAvailable() {}

 private:
  struct Row {
    TextField* name;
    TextField* value;
  };
  Row addRow(double y, std::string position, Color positionColor, Color color, double positionSize);

  std::array<Row, ROWS> rows_{};
  Row player_{};
};

}  // namespace game
