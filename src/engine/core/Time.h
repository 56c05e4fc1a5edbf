// Durations on the engine's clocks. They are written as literals: 0.3s, 2s.
#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

inline constexpr int STEPS_PER_SECOND = 60;
inline constexpr Seconds STEP{1.0 / STEPS_PER_SECOND};

// Sums of steps miss round durations by a few ulps. What is due within this margin counts as due.
inline constexpr Seconds TIME_MARGIN{1e-9};

}  // namespace engine
