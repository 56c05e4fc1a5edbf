// What was asked of the driver cannot be done.
#pragma once

#include <stdexcept>

namespace drive {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace drive
