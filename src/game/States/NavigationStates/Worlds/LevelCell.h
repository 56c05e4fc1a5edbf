// A level in the grid of its world: a rocking tile with its number and records, or with a lock.
#pragma once

#include "engine/display/Sprite.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace game {

// Centred on its origin. Its look, tilt and size are drawn by chance.
class LevelCell final : public Sprite {
 public:
  LevelCell(World world, int level);

 private:
  void addRecords(World world, int level);
  // Down while turning clockwise, for a `way` of 1; up and back for -1. Each swing starts the other.
  void rock(int way);

  Sprite tile_;
};

}  // namespace game
