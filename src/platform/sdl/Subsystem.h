// Keeps some of SDL's subsystems running for as long as it lives.
#pragma once

#include <cstdint>

namespace platform {

class Subsystem {
 public:
  // `flags` are SDL_INIT_ flags. Throws StartupError, whose message begins with `complaint`.
  Subsystem(std::uint32_t flags, const char* complaint);
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem();

 private:
  std::uint32_t flags_;
};

// Throws StartupError with `complaint` and SDL's reason.
[[noreturn]] void failWithSdlError(const char* complaint);

}  // namespace platform
