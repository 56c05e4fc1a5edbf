// The pop-ups of a level by class name, for the driver's `open`.
#pragma once

#include <string_view>

namespace drive {

class Driver;

// Shows it in the running level or, without one, in Survival. False when no such pop-up has that name.
bool openLevelPopUp(Driver& session, std::string_view name);

}  // namespace drive
