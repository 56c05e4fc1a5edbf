// A line that fills from the left.
#pragma once

#include <algorithm>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/Constants.h"

namespace game {

// Shows progress by scaling one quad horizontally, so that the quad's scale is itself the stored
// ratio.
class LoadingBar final : public Sprite {
 public:
  static constexpr double HEIGHT = 3;

  explicit LoadingBar(double width, Color color = Constants::LOADING_BAR_COLOR)
      : barFront_(add<Quad>(width, HEIGHT, color)) {
    setRatio(0);
  }

  [[nodiscard]] double ratio() const { return barFront_.scaleX; }
  // A ratio of 1.2 gives a full bar and reads back as 1.
  void setRatio(double ratio) { barFront_.scaleX = std::clamp(ratio, 0.0, 1.0); }

 private:
  Quad& barFront_;
};

}  // namespace game
