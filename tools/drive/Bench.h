// Measures a scene of the game against a bare window.
#pragma once

#include <iosfwd>

#include "game/Words.h"
#include "platform/HeadlessPlatform.h"

namespace drive {

// A crowded story level, the final boss, the end pop-up over a level, the main menu, and Survival after
// some minutes.
enum class BenchScene { play, boss, popup, menu, survival };
constexpr auto wordsOf(BenchScene) { return game::words("play", "boss", "popup", "menu", "survival"); }

struct BenchPlan {
  BenchScene scene = BenchScene::play;
  int cells = 24;  // Kept in the arena in play.
  // For play and popup. Its platforms and hazards crowd the arena.
  game::World world = game::World::DonkeyKong;
  int level = 9;
};

// Of this process, in megabytes.
[[nodiscard]] double residentMemory();

// Prints one line of JSON.
void bench(const platform::HeadlessOptions& options, const BenchPlan& plan, std::ostream& line);

}  // namespace drive
