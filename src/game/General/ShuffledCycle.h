// The numbers from 0 to count - 1 in a random order, shuffled again each time that they run out.
#pragma once

#include <numeric>
#include <vector>

#include "game/General/Utils.h"

namespace game {

class ShuffledCycle {
 public:
  explicit ShuffledCycle(int count) : order_(count) {
    std::iota(order_.begin(), order_.end(), 0);
    Utils::shuffle(order_);
  }

  int next() {
    if (position_ == order_.size()) {
      position_ = 0;
      Utils::shuffle(order_);
    }
    return order_[position_++];
  }

 private:
  std::vector<int> order_;
  std::size_t position_ = 0;
};

}  // namespace game
