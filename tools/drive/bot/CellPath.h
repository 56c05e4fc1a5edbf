// Foresees where a cell will hop, by the rules that the cell itself follows.
#pragma once

#include <span>

#include "drive/bot/Thing.h"

namespace game {
class Clonocelula;
class GameState;
}  // namespace game

namespace drive {

// Something that cells bounce off.
struct Surface {
  engine::Rect box;
  bool platform;  // It throws a cell less high than a floor does.
};

// Fills in the path of the cell's thing, from its first point on.
void foreseeCell(Thing& thing, const game::Clonocelula& cell, const game::GameState& level,
                 std::span<const Surface> surfaces);

}  // namespace drive
