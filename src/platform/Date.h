// A moment on the wall clock.
#pragma once

#include <chrono>

namespace platform {

using Date = std::chrono::sys_time<std::chrono::milliseconds>;

}  // namespace platform
