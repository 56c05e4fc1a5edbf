// The game's window, with an OpenGL ES 2 context that is current for as long as it lives.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "platform/ScreenSize.h"
#include "platform/sdl/Subsystem.h"

struct SDL_Window;

namespace platform {

struct WindowOptions {
  std::optional<ScreenSize> size;  // Full screen without one.
  bool offscreen = false;          // Needs no display.
  bool paced = true;               // Chooses the swap interval; a browser paces the frames itself.
  bool waitsForRefresh = true;     // When paced: present() waits for the display's next refresh.
  // A PNG of WINDOW_ICON_SIZE pixels square, that the desktop shows for the window; none when empty.
  std::span<const std::byte> icon;
};

constexpr int WINDOW_ICON_SIZE = 64;

class Window {
 public:
  // Throws StartupError when there is no display or no GL.
  explicit Window(const WindowOptions& options);

  // On a dense display there are more pixels than points, in which the window system measures.
  [[nodiscard]] ScreenSize pixels() const;
  [[nodiscard]] ScreenSize points() const;
  [[nodiscard]] ScreenSize displayPixels() const;
  [[nodiscard]] std::optional<double> displayDpi() const;

  void setFullScreen(bool on);
  // The size that it has, or will have, outside full screen.
  void resize(ScreenSize size);
  void present();

 private:
  Subsystem video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace platform
