// The quickening beat of a cell that warns of a change: a pill running out, a bomb about to burst.
#pragma once

namespace game {

class Flicker {
 public:
  enum class Beat { none, flash, rest };

  // `period` is the frames between the first beats.
  explicit Flicker(double period) : period_(period) {}

  // Once a frame. Flashes and rests take turns.
  Beat update();
  [[nodiscard]] int age() const { return age_; }  // In frames.

 private:
  double period_;
  int age_ = 0;
  bool flashed_ = false;
};

}  // namespace game
