/*
 * Ties the game to the desktop: it picks the save folder, opens the window and the sound, and
 * gathers facts about the device once, at construction. Later calls pass through to the window or
 * SDL, except that a window size given in the options makes changes of size and full screen do
 * nothing.
 */
#include "platform/sdl/SdlPlatform.h"

#include <cstdlib>

#include <SDL.h>

#include "platform/StartupError.h"
#include "platform/sdl/MixerAudio.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path folderNamedBy(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

// A relative XDG_DATA_HOME is passed over like an unset one, and HOME is tried next.
fs::path usersDataFolder() {
  if (const fs::path data = folderNamedBy("XDG_DATA_HOME"); data.is_absolute()) return data / "tobrino";
  if (const fs::path home = folderNamedBy("HOME"); !home.empty()) return home / ".local/share/tobrino";
  throw StartupError("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

DeviceFacts factsOf(const Window& window) {
  DeviceFacts facts{.manufacturer = SDL_GetPlatform(), .fullScreen = window.displayPixels()};
  facts.dpi = window.displayDpi().value_or(facts.dpi);
  // SDL allocates the list in one block, freed by a single SDL_free; its first entry is the most
  // preferred.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (locales && locales->language) facts.language = locales->language;
  return facts;
}

}  // namespace

// Members are built in the order the class declares them, and factsOf() reads window_, so window_
// must be declared before device_.
SdlPlatform::SdlPlatform(const SdlOptions& options)
    : sizeIsFixed_(options.window.has_value()),
      saveFolder_(options.dataFolder.empty() ? usersDataFolder() : options.dataFolder, Writing::inBackground),
      window_({.size = options.window, .icon = options.icon}),
      audio_(MixerAudio::openOrStaySilent()),
      device_(factsOf(window_)) {}

Date SdlPlatform::now() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void SdlPlatform::setFullScreen(bool on) {
  if (!sizeIsFixed_) window_.setFullScreen(on);
}

void SdlPlatform::setWindowSize(ScreenSize size) {
  if (!sizeIsFixed_) window_.resize(size);
}

void SdlPlatform::showPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

bool SdlPlatform::openInBrowser(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

}  // namespace platform
