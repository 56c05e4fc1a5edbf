// Measures a scene of the game against a bare window.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

#include "game/States/LoaderStates/AssetSets.h"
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

// Seconds by which the work lent the time after a frame, begun at `workBegan` and ended at `workEnded`, ran
// past the end of the frame's step: the next frame waits that much longer than the frame itself took. A frame
// that itself ran past its step leaves the work no time, and all of it counts.
[[nodiscard]] double overrun(std::chrono::steady_clock::time_point stepEnds,
                             std::chrono::steady_clock::time_point workBegan,
                             std::chrono::steady_clock::time_point workEnded);

// Of this process, in megabytes.
[[nodiscard]] double residentMemory();

class Arguments;
class Driver;

// The words of the driver's command `bench [--scene S] [--world W] [--level N] [--cells N]`.
[[nodiscard]] BenchPlan benchPlanOf(Arguments& words);
// What the scene reads, beyond the start-up's files.
[[nodiscard]] game::AssetSet filesOfBench(const BenchPlan& plan);

// Measures the scene on the game that the driver holds, in its machine's window, against a bare frame
// drawn in the same window after each measured one. Answers one line of JSON.
[[nodiscard]] std::string benchLine(Driver& driver, const BenchPlan& plan);
// The same on a fresh session; prints the line.
void bench(const platform::HeadlessOptions& options, const BenchPlan& plan, std::ostream& line);

}  // namespace drive
