// The pop-ups of the menus by class name, for the driver's `open`.
#pragma once

#include <string_view>

namespace drive {

class Session;

// Opens the main menu with the tutorial won, and taps its way there. False when no such pop-up has that name.
bool openMenuPopUp(Session& session, std::string_view name);

}  // namespace drive
