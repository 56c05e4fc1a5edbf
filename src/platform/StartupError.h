// Something without which the game cannot run is lacking. The message is the one line that the player sees.
#pragma once

#include <stdexcept>

namespace platform {

struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace platform
