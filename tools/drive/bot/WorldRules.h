// What the bot has to be told about a world. Each world's rules are in worlds/, and last for one level.
//
// Unasked, the bot dodges every cell and WorldEnemy, shoots at the cells that can be hurt and at hazards of
// the Boss category, picks up every Item, minds walls and obstacles, and knows of an arena that wraps.
#pragma once

#include <memory>

#include "drive/bot/Controls.h"
#include "drive/bot/Scene.h"

namespace game {
class GameState;
}

namespace drive {

class WorldRules {
 public:
  virtual ~WorldRules() = default;

  // Before each plan: corrects what the things mean or where they are going, and adds those that the bot
  // cannot see, such as the place where a ray is about to strike.
  virtual void read(const game::GameState& /*level*/, Scene& /*scene*/) {}

  // In every frame without a dialogue or a card. Returns true if it has played this frame itself.
  virtual bool takeOver(const game::GameState& /*level*/, Controls& /*controls*/) { return false; }
};

std::unique_ptr<WorldRules> rulesOfElectronic();
std::unique_ptr<WorldRules> rulesOfTetris();
std::unique_ptr<WorldRules> rulesOfArkanoid();
std::unique_ptr<WorldRules> rulesOfWonderBoy();
std::unique_ptr<WorldRules> rulesOfPacman();
std::unique_ptr<WorldRules> rulesOfSnowBros();
std::unique_ptr<WorldRules> rulesOfKunfuMaster();
std::unique_ptr<WorldRules> rulesOfPong();
std::unique_ptr<WorldRules> rulesOfDonkeyKong();
std::unique_ptr<WorldRules> rulesOfBoss();

}  // namespace drive
