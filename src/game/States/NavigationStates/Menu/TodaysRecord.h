// The box on the main menu with today's best time in Survival. It stays unseen until the board has answered.
#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "game/Prelude.h"

namespace game {

// Its origin is the top centre of its picture.
class TodaysRecord final : public Sprite {
 public:
  TodaysRecord();

 private:
  void askForScores();
  void onScoresLoaded(const std::string& holder, int milliseconds);
};

}  // namespace game
