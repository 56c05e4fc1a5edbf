/*
 * Starts SDL's video, then makes a window and an OpenGL ES 2 context, each of which needs the one
 * before, and takes them down in reverse as the members are destroyed. A failure at any step
 * leaves the constructor by a StartupError. After that the methods ask SDL about the live window
 * each time and store nothing themselves, so a resize or a move to another display shows in the
 * next answer.
 */
#include "platform/sdl/Window.h"

#include <string_view>

#include <SDL.h>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/graphics/Bitmap.h"

namespace platform {
namespace {

constexpr ScreenSize DEFAULT_SIZE{1280, 720};

// The hints come before the subsystem starts, since SDL picks its driver and installs its signal
// handlers while starting.
Subsystem startVideo(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // A tool is ended by a signal like any program; the game turns the signal into a QuitEvent.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  return {SDL_INIT_VIDEO, "no display"};
}

// Finding no display, SDL falls back on a driver that shows nothing, and the game would run unseen.
void refuseInvisibleFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // A driver that was asked for by the hint is let through: startVideo() sets it to "offscreen"
  // for a window that needs no display.
  if ((driver == "offscreen" || driver == "dummy") && !(wanted && *wanted)) {
    throw StartupError("no display: neither X11 nor Wayland is available");
  }
}

SDL_Window* createWindow(const WindowOptions& options) {
  refuseInvisibleFallback();
  // SDL reads these attributes when it makes the window and the context, so they are set before
  // either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.size) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Rect desktop{0, 0, DEFAULT_SIZE.width, DEFAULT_SIZE.height};
  // Should this fail, the default 1280 by 720 stays in `desktop`.
  SDL_GetDisplayBounds(0, &desktop);
  const auto [width, height] = options.size.value_or(ScreenSize{desktop.w, desktop.h});
  return SDL_CreateWindow("Tobrino", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

// The icon, like the desktop's, has straight colours, as the window system takes them.
void setIcon(SDL_Window* window, std::span<const std::byte> png) {
  std::optional<Bitmap> icon = decodePng(png, WINDOW_ICON_SIZE, WINDOW_ICON_SIZE);
  if (!icon) return log("the window's icon is not a PNG of {} pixels square", WINDOW_ICON_SIZE);
  // The surface borrows the bitmap's pixels instead of copying them, so `icon` is declared first
  // and outlives it.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                         icon->width * static_cast<int>(sizeof(Rgba)),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace

Window::Window(const WindowOptions& options)
    : video_(startVideo(options.offscreen)),
      window_(createWindow(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  // A window that could not be made ends here too: the context is then null as well, and SDL's
  // error gives the reason.
  if (!context_) failWithSdlError("no OpenGL ES 2");
  if (options.paced) SDL_GL_SetSwapInterval(options.waitsForRefresh ? 1 : 0);
  if (!options.icon.empty()) setIcon(window_.get(), options.icon);
  // Or an input method would swallow the keys that steer the hero.
  SDL_StopTextInput();
}

ScreenSize Window::pixels() const {
  ScreenSize size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  return size;
}

ScreenSize Window::points() const {
  ScreenSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

ScreenSize Window::displayPixels() const {
  SDL_Rect bounds;
  // Without the display's bounds, the window's own pixels stand in for them.
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_.get()), &bounds) != 0) return pixels();
  // Bounds are in points, so they are scaled by the window's ratio of pixels to points.
  // Multiplying first keeps a fractional ratio: 1440 points with a window of 1200 pixels over 800
  // points give 2160, where 1200 / 800 alone would round down to 1.
  return {bounds.w * pixels().width / points().width, bounds.h * pixels().height / points().height};
}

std::optional<double> Window::displayDpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr);
  // A failed query leaves the 0, which becomes no answer.
  return dpi > 0 ? std::optional<double>(dpi) : std::nullopt;
}

void Window::setFullScreen(bool on) {
  SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::resize(ScreenSize size) {
  SDL_SetWindowSize(window_.get(), size.width, size.height);
  SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace platform
