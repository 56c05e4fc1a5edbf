// A world as the carousel shows it: its picture, dark and locked until the world is opened.
#pragma once

#include <optional>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/Prelude.h"
#include "game/Words.h"

namespace game {

// Centred on its origin.
class WorldChip final : public Sprite {
 public:
  explicit WorldChip(World world);

  // Once a frame.
  void update();

  // The shake grows for as long as it lasts, and leaves the picture where it was last.
  void startTrembling() { tremblingDist_ = 1; }
  void stopTrembling() { tremblingDist_.reset(); }
  // The lock is gone, and the picture springs back in its colours.
  void reveal();

 private:
  void shift(Vec2 offset);

  Image& chip_;
  DisplayObject* lock_ = nullptr;
  std::optional<double> tremblingDist_;
};

}  // namespace game
