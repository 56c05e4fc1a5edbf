/*
 * Turns the name of a rain into a list of pieces, each with its delay from the start of the wave.
 * patternOf picks one of three builders, for rows, groups or bars, and planRain then sets the
 * flags that all rain shares. Nothing is spawned here; the chance comes from the Random passed in.
 * Each builder works row by row, which keeps the delays in rising order.
 */
#include "game/GameElements/WorldSpecific/Tetris/PieceRain.h"

#include "engine/core/Random.h"

namespace game {
namespace {

using Plan = std::vector<RainPiece>;

// A rain starts a block to the left of the arena.
constexpr double PIECE_MARGIN = -17;
constexpr double STAGE_PIECE_W = 497;
constexpr int ROW_PIECES = 10;

constexpr int GROUPS = 4;
constexpr double GROUP_SPREAD = 70;

// The first column of a bar's gap is one of the five that start at each of these.
constexpr int LEFT_GAP = 2, MIDDLE_GAP = 9, RIGHT_GAP = 17;
constexpr int GAP_PLACES = 5;
constexpr int GAP_WIDTH = 4;

// The defaults make a full row every 0.35 s, so the five of complete_wall start within 1.4 s.
struct Rows {
  int count;
  int lifeTime = 75;
  Seconds interval = 0.35s;
  double fill = 1;  // The chance of each piece.
};

Plan rows(const Rows& rows, Random& random) {
  Plan plan;
  for (int row = 0; row < rows.count; ++row) {
    for (int column = 0; column < ROW_PIECES; ++column) {
      if (!random.chance(rows.fill)) continue;
      // Ten slots of 49.7 units, each piece in the middle of its own: the first at 7.85, the next
      // at 57.55.
      const double x = PIECE_MARGIN + STAGE_PIECE_W / ROW_PIECES * (column + 0.5);
      plan.push_back({row * rows.interval, {.x = x, .lifeTime = rows.lifeTime}});
    }
  }
  return plan;
}

Plan groupsOfThree(Random& random) {
  Plan plan;
  for (int group = 0; group < GROUPS; ++group) {
    const double x = PIECE_MARGIN + random.next() * STAGE_PIECE_W;
    // The right-hand piece starts 50 units lower than the other two and so leads the group.
    for (const Vec2 at : {Vec2{x, -70}, Vec2{x + GROUP_SPREAD, -20}, Vec2{x - GROUP_SPREAD, -70}}) {
      plan.push_back({group * 2.2s, {.x = at.x, .y = at.y, .lifeTime = 100}});
    }
  }
  return plan;
}

// Every second gap is in the middle, so that the next one is always within a run.
Plan greyBars(int count, Random& random) {
  Plan plan;
  for (int bar = 0; bar < count; ++bar) {
    const int side = bar % 2 == 0 ? MIDDLE_GAP : random.chance(0.5) ? LEFT_GAP : RIGHT_GAP;
    // Middle gaps start at columns 9 to 13, left ones at 2 to 6, right ones at 17 to 21.
    const int gap = side + random.below(GAP_PLACES);
    for (int column = 0; column < TetrisPiece::COLUMNS; ++column) {
      if (column >= gap && column < gap + GAP_WIDTH) continue;
      // Column 0 is never in a gap, so each bar shakes the screen exactly once.
      plan.push_back(
          {bar * 1.5s,
           {.x = (column + 0.5) * TetrisPiece::UNIT, .gray = true, .makeScreenShake = column == 0}});
    }
  }
  return plan;
}

Plan patternOf(Rain type, Random& random) {
  switch (type) {
    case Rain::rows1: return rows({.count = 1}, random);
    case Rain::rows2: return rows({.count = 2}, random);
    case Rain::rows3: return rows({.count = 3}, random);
    case Rain::rows4: return rows({.count = 4}, random);
    case Rain::complete_wall: return rows({.count = 5}, random);
    case Rain::crazy_wall: return rows({.count = 25, .lifeTime = 60}, random);
    case Rain::continued_meteorites_fast:
      return rows({.count = 9, .lifeTime = 60, .interval = 0.4s, .fill = 0.5}, random);
    case Rain::groups_of_3_retro: return groupsOfThree(random);
    case Rain::grey_gardens1: return greyBars(3, random);
    case Rain::grey_gardens2: return greyBars(4, random);
    case Rain::grey_gardens3: return greyBars(5, random);
  }
  return {};
}

}  // namespace

Plan planRain(Rain type, Random& random) {
  Plan plan = patternOf(type, random);
  for (auto& [delay, piece] : plan) {
    piece.rain = true;
    piece.intelligent = false;
  }
  return plan;
}

}  // namespace game
