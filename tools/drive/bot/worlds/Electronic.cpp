// In the tutorial the bot does as each lesson asks.
#include "drive/bot/WorldRules.h"
#include "game/Levels/ElectronicWorld/Level_001.h"

namespace drive {
namespace {

using engine::Action;
using Tutorial = game::Levels::ElectronicWorld::Level_001;

class ElectronicRules final : public WorldRules {
  bool takeOver(const game::GameState& level, Controls& controls) override {
    // A dynamic_cast to a reference throws std::bad_cast on any other level, so these rules must
    // be used with the tutorial alone.
    switch (dynamic_cast<const Tutorial&>(level).lesson()) {
      // False hands the frame back, so that the bot plays by its own plan.
      case Tutorial::Lesson::none: return false;
      case Tutorial::Lesson::walkLeft: controls.hold(Action::left); break;
      case Tutorial::Lesson::walkRight: controls.hold(Action::right); break;
      case Tutorial::Lesson::shoot: controls.tap(Action::shoot); break;
      case Tutorial::Lesson::dash: controls.tap(Action::dash_back); break;
      // Presses nothing, yet still returns true below, so the frame counts as played.
      case Tutorial::Lesson::breather: break;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfElectronic() { return std::make_unique<ElectronicRules>(); }

}  // namespace drive
