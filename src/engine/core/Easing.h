// The curves along which a tween moves.
#pragma once

namespace engine {

// The plain easeIn, easeOut and easeInOut are cubic.
enum class Ease {
  linear,
  easeIn,
  easeOut,
  easeInOut,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeOutElastic,
  easeInBounce,
  easeOutBounce,
};

// How far along a tween is when `ratio` of its time has passed: exactly 0 at 0 and 1 at 1.
double ease(Ease curve, double ratio);

}  // namespace engine
