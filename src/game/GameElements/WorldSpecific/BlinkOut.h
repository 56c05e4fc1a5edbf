// The ever quicker blinking with which a hazard dies.
#pragma once

namespace game {

class BlinkOut {
 public:
  BlinkOut() = default;
  // `interval` is the frames between two steps of the first blink.
  explicit BlinkOut(double interval) : alphaVel_(interval) {}

  // Once a frame. Returns false when the last blink is over.
  [[nodiscard]] bool update(double& alpha);
  // Multiplies the interval.
  void hasten(double share) { alphaVel_ *= share; }

 private:
  double alphaVel_ = 4;
  int age_ = 0;
  bool decreaseAlpha_ = true;
};

}  // namespace game
