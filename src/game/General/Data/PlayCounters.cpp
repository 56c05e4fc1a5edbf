/*
 * Counts kills and other deeds, and turns them into achievements and the return of the treasure
 * chest. Counters with a single target go through count(), which stops once the achievement is
 * unlocked; the total of kills has its own path, because it has several milestones and also times
 * the chest. Setting chestFound to true notes the current total through noteChest(), and
 * checkChestReset() measures later totals against that note.
 */
#include "game/General/Data/PlayCounters.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/General/Data/Achievements.h"

namespace game {
namespace {

constexpr int PIECE_KINDS = 7;
// The place in the list gives the achievement's number: 500 kills earn cels_1, 10000 earn cels_4.
constexpr std::array KILL_MILESTONES{500, 2000, 5000, 10000};
// The first chest comes this much sooner than the others.
constexpr int FIRST_CHEST_HEAD_START = 800;

Saved<int> counter(SaveFile& file, std::string key, Reset reset = Reset::complete) {
  return {file,
          std::move(key),
          0,
          {.valid = within(0), .write = Write::lazily, .group = Group::achievements, .reset = reset}};
}

}  // namespace

PlayCounters::PlayCounters(SaveFile& file, Achievements& achievements)
    : chestFound(file, "chestFound", true, {.reset = Reset::inMemory, .then = [this] { noteChest(); }}),
      achievements_(achievements),
      cellsKilledTotal_(counter(file, "cellsKilledTotal")),
      cellsKilledLastChest_(file, "cellsKilledLastChest", -FIRST_CHEST_HEAD_START,
                            {.write = Write::always, .reset = Reset::inMemory}),
      big_{counter(file, "cellsKilledBig"), 500, "cels_big"},
      mid_{counter(file, "cellsKilledMid"), 2000, "cels_mid"},
      small_{counter(file, "cellsKilledSmall"), 5000, "cels_small"},
      blocks_{counter(file, "arkBlocksDestroyed"), 2000, "Arkanoid_2"},
      platforms_{counter(file, "dkPlatformsDestroyed"), 1000, "DonkeyKong_2"},
      snowyCells_{counter(file, "sbSnowyCellsKilled"), 2000, "SnowBros_2"},
      jars_{counter(file, "kfmJarsDestroyed"), 200, "KunfuMaster_2"},
      clovers_{counter(file, "cloversPicked", Reset::inMemory), Constants::CANT_CLOVERS,
               "special_stpatricks"} {
  for (int kind = 0; kind < PIECE_KINDS; ++kind) {
    // Built in place, because a Saved cannot be copied and the file's table keeps its address. A
    // deque leaves its elements where they are as it grows at the end.
    piecesDestroyed_.emplace_back(file, fmt::format("trPiecesDestroyed_{}", kind), false,
                                  SaveRule<bool>{.write = Write::lazily, .group = Group::achievements});
  }
}

void PlayCounters::noteChest() {
  // Clearing the flag runs this too, and must leave the noted total alone.
  if (chestFound) cellsKilledLastChest_ = cellsKilledTotal_.get();
}

void PlayCounters::checkChestReset() {
  if (cellsKilledTotal_ > saturatingAdd(cellsKilledLastChest_, Constants::CELLS_TO_CHEST)) chestFound = false;
}

void PlayCounters::increaseCellsKilledTotal() {
  cellsKilledTotal_ = saturatingAdd(cellsKilledTotal_, 1);
  for (std::size_t i = 0; i < KILL_MILESTONES.size(); ++i) {
    // Equality is enough: the total grows by one a call, so it cannot jump over a milestone.
    if (cellsKilledTotal_ == KILL_MILESTONES[i])
      achievements_.unlockAchievement(fmt::format("cels_{}", i + 1));
  }
}

void PlayCounters::count(Goal& goal) {
  if (achievements_.isAchievementUnlocked(goal.achievement)) return;
  goal.count = saturatingAdd(goal.count, 1);
  if (goal.count == goal.target) achievements_.unlockAchievement(goal.achievement);
}

void PlayCounters::markPieceAsDestroyed(int kind) {
  // The range is checked before the index is used.
  if (kind < 0 || kind >= PIECE_KINDS || piecesDestroyed_[kind]) return;
  piecesDestroyed_[kind] = true;
  if (std::all_of(piecesDestroyed_.begin(), piecesDestroyed_.end(), std::mem_fn(&Saved<bool>::get)))
    achievements_.unlockAchievement("Tetris_2");
}

}  // namespace game
