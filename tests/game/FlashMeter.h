// Counts the general flashes of a run of drawn frames, as the rules for photosensitive players count them: a
// flash is a pair of opposite changes of 0.1 or more in relative luminance, the darker state below 0.8, over
// a quarter of the screen or more. Three flashes in any one second are the most allowed.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "game/Luminance.h"

namespace game {

class FlashMeter {
 public:
  static constexpr int FPS = 60;

  // Each frame as it was drawn, in order.
  void add(const platform::Bitmap& frame) {
    const std::vector<double> means = regionMeans(frame);
    if (regions_.empty()) regions_.assign(means.size(), {});
    int rising = 0;
    int falling = 0;
    for (std::size_t i = 0; i < means.size(); ++i) {
      const int turn = regions_[i].see(means[i]);
      rising += turn > 0;
      falling += turn < 0;
    }
    // A quarter of the screen changed the same way in this frame.
    const bool changed = 4 * std::max(rising, falling) >= static_cast<int>(means.size());
    changes_.push_back(changed);
    if (static_cast<int>(changes_.size()) > FPS) changes_.pop_front();
    const int inLastSecond = static_cast<int>(std::ranges::count(changes_, true));
    mostInASecond_ = std::max(mostInASecond_, inLastSecond / 2);
  }

  // The most flashes that any second held.
  [[nodiscard]] int mostFlashesInASecond() const { return mostInASecond_; }

 private:
  static constexpr int GRID = 8;  // Regions a side: a quarter of the screen is 16 of them.
  static constexpr double CHANGE = 0.1;
  static constexpr double DARK_ENOUGH = 0.8;

  // One region's luminance, and the last turn it took.
  struct Region {
    bool seen = false;
    double extreme = 0;  // Since the last counted change.
    int direction = 0;   // Of the last counted change: 1 up, -1 down.

    // 1 or -1 when this frame completes a change that way.
    int see(double luminance) {
      if (!seen) {
        seen = true;
        extreme = luminance;
        return 0;
      }
      const double darker = std::min(luminance, extreme);
      if (darker < DARK_ENOUGH && std::abs(luminance - extreme) >= CHANGE) {
        const int way = luminance > extreme ? 1 : -1;
        extreme = luminance;
        if (way != direction) {
          direction = way;
          return way;
        }
        return 0;
      }
      // Follow the luminance further the way it last went, so that a change is measured from its extreme.
      if ((direction >= 0 && luminance > extreme) || (direction <= 0 && luminance < extreme))
        extreme = luminance;
      return 0;
    }
  };

  static std::vector<double> regionMeans(const platform::Bitmap& frame) {
    std::vector<double> sums(GRID * GRID, 0);
    std::vector<int> counts(GRID * GRID, 0);
    constexpr int STEP = 2;  // Every other pixel is enough.
    for (int y = 0; y < frame.height; y += STEP) {
      for (int x = 0; x < frame.width; x += STEP) {
        const std::size_t region =
            static_cast<std::size_t>(y * GRID / frame.height * GRID + x * GRID / frame.width);
        sums[region] += relativeLuminance(frame.at(x, y));
        ++counts[region];
      }
    }
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] /= std::max(counts[i], 1);
    return sums;
  }

  std::vector<Region> regions_;
  std::deque<bool> changes_;
  int mostInASecond_ = 0;
};

}  // namespace game
