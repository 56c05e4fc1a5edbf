// The pop-ups of the menus by class name, for the driver's `open`.
#pragma once

#include <string_view>

namespace drive {

class Driver;

// Opens the main menu with the tutorial won, and taps its way there. False when no such pop-up has that name.
bool openMenuPopUp(Driver& session, std::string_view name);

}  // namespace drive
