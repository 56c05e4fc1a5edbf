// Plays one hero through one level. It reads the scene, and acts only through input actions.
#pragma once

#include <memory>

#include "drive/bot/Eyes.h"
#include "drive/bot/Planner.h"
#include "drive/bot/WorldRules.h"

namespace drive {

class Bot {
 public:
  Bot(game::GameState& level, int player);

  // Before each frame.
  void play();

 private:
  void decide();
  void plan();
  void steer();
  void standStill();
  void fire();

  game::GameState& level_;
  game::Tobrino& hero_;
  std::unique_ptr<WorldRules> rules_;
  Controls controls_;
  Eyes eyes_;
  Planner planner_;

  int frame_ = 0;  // Of those in which it has had the hero to itself.
  int nextPlan_ = 0;
  Move move_ = Move::stay;
  bool firing_ = false;
  bool idle_ = true;  // The arena is empty.
  int score_ = 0;
  int waryFrom_ = 0;  // The frame of its last points or its last hit.
};

}  // namespace drive
