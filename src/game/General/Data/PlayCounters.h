// The lifetime counts that lead to achievements, and the treasure chest, which comes back by the kills.
#pragma once

#include <deque>

#include "game/General/Data/Saved.h"

namespace game {

class Achievements;

class PlayCounters {
 public:
  // True while no chest may drop.
  Saved<bool> chestFound;
  // Lets a chest drop again once enough cells have been killed since the last one.
  void checkChestReset();

  void increaseCellsKilledTotal();
  void increaseCellsKilledBig() { count(big_); }
  void increaseCellsKilledMid() { count(mid_); }
  void increaseCellsKilledSmall() { count(small_); }
  void increaseArkanoidBlocksDestroyed() { count(blocks_); }
  void increaseDonkeyKongPlatformsDestroyed() { count(platforms_); }
  void increaseSnowBrosSnowyCellsKilled() { count(snowyCells_); }
  void increaseKunfuMasterJarsDestroyed() { count(jars_); }
  void increaseCloversPicked() { count(clovers_); }
  [[nodiscard]] int cloversPicked() const { return clovers_.count; }

  // `kind` is a falling piece's, 0 to 6; any other marks nothing.
  void markPieceAsDestroyed(int kind);

 protected:
  PlayCounters(SaveFile& file, Achievements& achievements);

 private:
  // A count that stops once it has earned its achievement.
  struct Goal {
    Saved<int> count;
    int target;
    std::string_view achievement;
  };

  void count(Goal& goal);
  void noteChest();

  Achievements& achievements_;
  Saved<int> cellsKilledTotal_;
  Saved<int> cellsKilledLastChest_;
  Goal big_, mid_, small_, blocks_, platforms_, snowyCells_, jars_, clovers_;
  std::deque<Saved<bool>> piecesDestroyed_;
};

}  // namespace game
