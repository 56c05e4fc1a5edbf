// The work that the start-up screens do behind their pictures, in this order.
#pragma once

namespace game::StartUp {

// Loads the saved data, once, starts the services, and offers sign-in on the first launch.
void startDataAndServices();
// When the fonts folder has been loaded.
void registerFonts();
// When the audio folder has been loaded: registers the sounds, applies the volumes, sets the fruit weights.
void finish();
[[nodiscard]] bool finished();

}  // namespace game::StartUp
