// Puts a bot at the controls of whichever level is running, and gives it the help that its mode allows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "drive/BotMode.h"
#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"

namespace game {
class GameState;
}

namespace drive {

class Bot;
class Driver;

class Autopilot : engine::Owner {
 public:
  Autopilot(Driver& session, BotMode mode, std::uint64_t seed);
  ~Autopilot();

  void beforeFrame();

  // In this level. The blow that kills a `revived` bot is not among them.
  [[nodiscard]] int hits() const { return hits_; }
  // From that blow until the hero is back.
  [[nodiscard]] bool awaitsRevival() const { return fate_ == Fate::dead; }

 private:
  enum class Fate { spared, doomed, dead };

  void board(game::GameState& level);
  void refillHearts();
  void killWhenDue();
  void takeSecondChance();

  Driver& session_;
  BotMode mode_;
  engine::Random random_;  // Its own, so that the game's chance is left alone.
  engine::Ref<game::GameState> level_;
  std::vector<std::unique_ptr<Bot>> bots_;
  int hits_ = 0;
  Fate fate_ = Fate::spared;
  int reprieve_ = 0;  // Frames to live once the second chance is on offer.
  bool fingerDown_ = false;
};

}  // namespace drive
