// Decides how many steps are due, so that logic runs at 60 a second whatever the display's rate.
#pragma once

#include "engine/core/Time.h"

namespace engine {

class FramePacer {
 public:
  // A machine that falls further behind plays slower rather than in jumps.
  static constexpr int MOST_STEPS_AT_ONCE = 3;

  // The steps to run now, given the real time since the last call.
  [[nodiscard]] int stepsAfter(Seconds elapsed);
  [[nodiscard]] Seconds untilNextStep() const { return STEP * (1 - owed_); }

 private:
  double owed_ = 0;  // In steps.
};

}  // namespace engine
