// Chooses the hero's next move, as the first step of the cheapest way through the next second and a third.
//
// Time is cut into ticks, and the floor into columns that are one tick's walk apart. Every column of every
// tick gets a cost: dangers raise it, prizes and good places to shoot from lower it. The cheapest way is then
// worked out backwards from the last tick, so that it may wait, turn round and dash any number of times.
#pragma once

#include <array>

#include "drive/bot/Scene.h"
#include "game/Words.h"

namespace drive {

enum class Move { stay, left, right, dashLeft, dashRight };

class Planner {
 public:
  static constexpr int TICK = 2;  // Frames.

  Move plan(const Scene& scene, game::Weapon weapon);

 private:
  static constexpr int TICKS = 40;
  static constexpr int COLUMNS = 96;
  static constexpr int DASH_TICKS = 6;
  static constexpr int DASH_COLUMNS = 14;

  // A dash's length of wall lies on either side, so that no move leaves the row.
  static constexpr int FIRST = DASH_COLUMNS;
  static constexpr int END = FIRST + COLUMNS;
  using Row = std::array<float, END + DASH_COLUMNS>;

  void layOut(const Scene& scene);
  void addTouches(const Thing& thing, const Scene& scene);
  void addAim(const Scene& scene, game::Weapon weapon);
  void solve(bool mayDash);
  [[nodiscard]] float dashCost(int tick, int column, int side) const;
  [[nodiscard]] Move bestMove(bool mayDash) const;

  // Visits the open columns within `reach` of x, on any lap of an arena that wraps.
  template <class Visitor>
  void forColumns(double x, double reach, Visitor visit) const;

  double originX_ = 0;  // Of column 0.
  double lap_ = 0;
  int heroColumn_ = 0;
  int firstOpen_ = 0;
  int lastOpen_ = 0;
  std::array<Row, TICKS> danger_{};  // Paid also in a dash.
  std::array<Row, TICKS> gain_{};
  std::array<Row, TICKS> total_{};  // Of the cheapest way on from there.
};

}  // namespace drive
