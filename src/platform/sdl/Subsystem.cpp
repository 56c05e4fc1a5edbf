#include "platform/sdl/Subsystem.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/MutedStream.h"
#include "platform/StartupError.h"

namespace platform {

Subsystem::Subsystem(std::uint32_t flags, const char* complaint) : flags_(flags) {
  // SDL tries one driver after another, and some complain aloud when they are not the right one.
  const MutedStream muted(stderr);
  if (SDL_InitSubSystem(flags) != 0) failWithSdlError(complaint);
}

Subsystem::~Subsystem() {
  SDL_QuitSubSystem(flags_);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

void failWithSdlError(const char* complaint) {
  throw StartupError(fmt::format("{}: {}", complaint, SDL_GetError()));
}

}  // namespace platform
