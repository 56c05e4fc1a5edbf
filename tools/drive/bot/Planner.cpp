/*
 * Plans a move on a grid of ticks and floor columns, filled with dangers and gains and then solved
 * backwards. Each plan first rebuilds that grid round the hero, so no cost carries over from the
 * one before. Aims and touches then mark the columns they reach in each tick, and the backward
 * pass leaves in total_ the cost of the best way on from there. The move is read off row 1 of
 * total_, so that pass has to come before the choice.
 */
#include "drive/bot/Planner.h"

#include <cmath>

#include "drive/bot/Aim.h"
#include "game/GameElements/Tobrino.h"

namespace drive {
namespace {

constexpr double COLUMN_WIDTH = game::Tobrino::NORMAL_MAX_VEL * PHYSICS_STEP * Planner::TICK;

// Costs are those of one tick, where standing under a cell and shooting gains 1.
constexpr float WALL_COST = 1e6F;
constexpr float WALK_COST = 0.01F;
constexpr float DASH_COST = 2.5F;
// At 100 units from home a tick costs 0.08, far less than the 1 that a shot gains.
constexpr float HOMESICKNESS = 0.0008F;  // For each unit away from home.
constexpr float DISCOUNT = 0.97F;        // What is a tick further off is this much less certain.

// A hit, a graze that an error of foresight would make one, and a close shave.
struct Halo {
  double margin;
  float cost;
};
// The halos add up: a gap of 3 pays 60 + 2, an overlap 200 + 60 + 2 = 262, before danger and
// caution scale it.
constexpr std::array HALOS{Halo{0.5, 200}, Halo{5, 60}, Halo{14, 2}};

constexpr double GRIP = 4;  // How far he steps into a prize, to be sure of it.

int frameOf(int tick) { return 1 + tick * Planner::TICK; }

}  // namespace

Move Planner::plan(const Scene& scene, game::Weapon weapon) {
  layOut(scene);
  if (scene.mayShoot) addAim(scene, weapon);
  // Must follow addAim: prizes are added on top of the best aim, whereas a maximum taken
  // afterwards would swallow the smaller of the two.
  for (const Thing& thing : scene.things) addTouches(thing, scene);
  solve(scene.mayDash);
  return bestMove(scene.mayDash);
}

template <class Visitor>
void Planner::forColumns(double x, double reach, Visitor visit) const {
  const int laps = lap_ > 0 ? 1 : 0;
  for (int turn = -laps; turn <= laps; ++turn) {
    const double middle = x + turn * lap_ - originX_;
    // Adding 1 before truncating rounds the left edge up: edges at 20.3 and 22.8 columns give 21
    // and 22. Negative values truncate towards zero, but firstOpen_ is 14 and cuts them off.
    const int first = std::max(static_cast<int>((middle - reach) / COLUMN_WIDTH + 1), firstOpen_);
    const int last = std::min(static_cast<int>((middle + reach) / COLUMN_WIDTH), lastOpen_);
    for (int column = first; column <= last; ++column) visit(column);
  }
}

void Planner::layOut(const Scene& scene) {
  const double heroX = scene.hero.center().x;
  const auto columnsIn = [](double room) {
    return std::max(static_cast<int>(std::lround(room / COLUMN_WIDTH)), 0);
  };
  // Where the arena wraps he gets at most 48 columns on his left, so that 47 remain on his right;
  // elsewhere the left may take 95.
  const int toLeft = std::min(columnsIn(heroX - scene.left), scene.lap > 0 ? COLUMNS / 2 : COLUMNS - 1);
  lap_ = scene.lap;
  firstOpen_ = FIRST;
  heroColumn_ = FIRST + toLeft;
  lastOpen_ = std::min(heroColumn_ + columnsIn(scene.right - heroX), END - 1);
  originX_ = heroX - heroColumn_ * COLUMN_WIDTH;

  Row bare;
  bare.fill(WALL_COST);
  for (int column = firstOpen_; column <= lastOpen_; ++column) {
    bare[column] = HOMESICKNESS * static_cast<float>(std::abs(originX_ + column * COLUMN_WIDTH - scene.home));
  }
  danger_.fill(bare);
  gain_.fill({});
}

// He shoots at one thing at a time, so the best target of a column counts and not their sum.
void Planner::addAim(const Scene& scene, game::Weapon weapon) {
  for (const Thing& thing : scene.things) {
    if (thing.target <= 0) continue;
    const auto worth = static_cast<float>(thing.target);
    for (int tick = 0; tick < TICKS; ++tick) {
      const auto lead = leadOf(thing, frameOf(tick), scene, weapon);
      if (!lead) continue;
      Row& row = gain_[tick];
      forColumns(*lead, std::max(thing.size.x / 2 - 2, COLUMN_WIDTH),
                 [&](int column) { row[column] = std::max(row[column], worth); });
    }
  }
}

void Planner::addTouches(const Thing& thing, const Scene& scene) {
  const engine::Vec2 reach = (thing.size + engine::Vec2{scene.hero.width, scene.hero.height}) / 2;
  const double heroY = scene.hero.center().y;
  for (int tick = 1; tick < TICKS; ++tick) {
    const int frame = frameOf(tick);
    const engine::Vec2 at = thing.path[frame];
    // Ticks are two frames apart, so the frame before is tested too, or a fast faller could slip
    // past between them.
    const double gap = std::min(std::abs(at.y - heroY), std::abs(thing.path[frame - 1].y - heroY)) - reach.y;
    if (gap > HALOS.back().margin || !thing.countsAt(frame)) continue;

    if (thing.prize > 0 && gap < 0) {
      forColumns(at.x, reach.x - GRIP,
                 [&](int column) { gain_[tick][column] += static_cast<float>(thing.prize); });
    }
    if (thing.danger <= 0 || frame < scene.safeFor) continue;
    for (const auto& [margin, fullCost] : HALOS) {
      const float cost = fullCost * static_cast<float>(thing.danger * scene.caution);
      if (gap < margin)
        forColumns(at.x, reach.x + margin, [&](int column) { danger_[tick][column] += cost; });
    }
  }
}

inline float Planner::dashCost(int tick, int column, int side) const {
  // These rows of danger_ must already carry their discount, which solve applies before it asks.
  // Gains on the way are left out, so a dash earns nothing until it lands.
  const auto passing = [&](int step, int columns) { return danger_[tick + step][column + side * columns]; };
  return DASH_COST + passing(1, 2) + passing(2, 5) + passing(3, 7) + passing(4, 10) + passing(5, 12) +
         total_[tick + DASH_TICKS][column + side * DASH_COLUMNS];
}

void Planner::solve(bool mayDash) {
  std::array<float, TICKS> weights{1};
  for (int tick = 1; tick < TICKS; ++tick) weights[tick] = weights[tick - 1] * DISCOUNT;

  Row onward{};
  for (int tick = TICKS - 1; tick > 0; --tick) {
    const float weight = weights[tick];
    for (int column = FIRST; column < END; ++column) danger_[tick][column] *= weight;
    total_[tick].fill(WALL_COST);
    for (int column = FIRST; column < END; ++column) {
      total_[tick][column] = danger_[tick][column] - weight * gain_[tick][column] + onward[column];
    }

    const Row& next = total_[tick];
    for (int column = FIRST; column < END; ++column) {
      const float walking = std::min(next[column - 1], next[column + 1]) + WALK_COST;
      onward[column] = std::min(next[column], walking);
    }
    // A dash from tick - 1 lands six ticks later, so the last that fits leaves at 33 and lands at
    // 39.
    if (!mayDash || tick - 1 + DASH_TICKS >= TICKS) continue;
    for (int column = FIRST; column < END; ++column) {
      const float dashing = std::min(dashCost(tick - 1, column, -1), dashCost(tick - 1, column, 1));
      onward[column] = std::min(onward[column], dashing);
    }
  }
}

Move Planner::bestMove(bool mayDash) const {
  const Row& next = total_[1];
  // In the order of Move.
  const std::array costs{
      next[heroColumn_], next[heroColumn_ - 1] + WALK_COST, next[heroColumn_ + 1] + WALK_COST,
      mayDash ? dashCost(0, heroColumn_, -1) : WALL_COST, mayDash ? dashCost(0, heroColumn_, 1) : WALL_COST};
  // min_element returns the first of equal costs, so a tie with standing still keeps him where he
  // is.
  return static_cast<Move>(std::min_element(costs.begin(), costs.end()) - costs.begin());
}

}  // namespace drive
