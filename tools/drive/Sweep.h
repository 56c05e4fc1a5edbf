// Plays many trials, each in a process of its own, so that a crash is an outcome like any other.
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "drive/Trial.h"

namespace drive {

// What is left open is swept whole.
struct SweepPlan {
  std::optional<game::World> world;
  std::optional<int> level;
  std::optional<game::Difficulty> difficulty;
  int seeds = 1;
  std::uint64_t firstSeed = 1;
  BotMode bot = BotMode::undying;
};

// Those of the story that the game has levels for. It is asked in a session of its own.
[[nodiscard]] std::vector<game::World> playableWorlds();
// How many of a world's levels, from the first on, the game has. Also asked in a session of its own.
[[nodiscard]] int levelsInGame(game::World world);

// Throws Error if there are none.
[[nodiscard]] std::vector<Trial> trialsOf(const SweepPlan& plan);

// Reports each trial on `lines`, in order, and tells on standard error why one stuck or crashed. No session
// may exist meanwhile. Returns false if any stuck or crashed, or was lost in spite of help.
bool sweep(const std::vector<Trial>& trials, int jobs, std::ostream& lines);

}  // namespace drive
