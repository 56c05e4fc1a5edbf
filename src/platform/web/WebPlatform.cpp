#include "platform/web/WebPlatform.h"

#include <cctype>
#include <cmath>

#include <SDL.h>

#include "platform/sdl/MixerAudio.h"
#include "platform/web/Page.h"

namespace platform {
namespace {

// A CSS pixel is about a 160th of an inch on a phone or a tablet, and a 96th on a computer's screen.
constexpr double TOUCH_SCREEN_DPI = 160;
constexpr double DESKTOP_DPI = 96;

// "pt-BR" is "pt".
std::string bareLanguage(std::string code) {
  code = code.substr(0, code.find_first_of("-_"));
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return code.empty() ? "en" : code;
}

DeviceFacts factsOfPage() {
  const double ratio = page::pixelRatio();
  const ScreenSize screen = page::screenPoints();
  return {.manufacturer = "Web",
          .language = bareLanguage(page::language()),
          .fullScreen = {static_cast<int>(screen.width * ratio), static_cast<int>(screen.height * ratio)},
          .dpi = (page::hasTouchScreen() ? TOUCH_SCREEN_DPI : DESKTOP_DPI) * ratio};
}

}  // namespace

// The window takes the canvas's size in CSS pixels, and SDL gives it as many device pixels as the page does.
// The saved files are written at once, into the page's memory, which the browser's storage copies only once
// the new file is in place: nothing sees the moment between moving the old one aside as the backup and
// putting the new one in its place, which costs less than the copy that a file system without links needs.
WebPlatform::WebPlatform()
    : saveFolder_(
          page::SAVES_FOLDER, Writing::atOnce, [](const std::filesystem::path&) { page::storeSaves(); },
          Backup::movedAside),
      window_({.size = page::canvasPoints(), .paced = false}),
      pump_(window_, /*focusIsForeground=*/false),
      audio_(MixerAudio::openOrStaySilent()),
      device_(factsOfPage()),
      canvas_(page::canvasPixels()) {
  page::keepHistoryEntry();
}

Date WebPlatform::now() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()) + clockShift_;
}

std::optional<Event> WebPlatform::nextEvent(std::chrono::milliseconds /*patience*/) {
  notice();
  if (!page_.empty()) {
    const Event event = page_.front();
    page_.pop_front();
    return event;
  }
  return pump_.next(std::chrono::milliseconds(0));
}

// The browser's back comes as a press of the back key. The page sizes the canvas itself, and the window
// follows, so that SDL measures touches and pixels in the canvas that the player sees.
void WebPlatform::notice() {
  for (int presses = page::takeBackPresses(); presses > 0; --presses) page_.push_back(BackEvent{});
  if (const ScreenSize canvas = page::canvasPixels(); canvas != canvas_) {
    const double ratio = page::pixelRatio();
    window_.resize({static_cast<int>(std::lround(canvas.width / ratio)),
                    static_cast<int>(std::lround(canvas.height / ratio))});
    canvas_ = page::canvasPixels();
    page_.push_back(ResizeEvent{});
  }
}

void WebPlatform::pageHidden(bool hidden) {
  if (hidden) {
    page_.push_back(BackgroundEvent{});
  } else {
    page_.push_back(ForegroundEvent{});
  }
}

void WebPlatform::showPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

bool WebPlatform::openInBrowser(const std::string& address) {
  page::openLink(address);
  return true;
}

}  // namespace platform
