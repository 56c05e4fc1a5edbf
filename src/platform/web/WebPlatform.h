// The machine in a browser's page: the canvas, the page's sound, the browser's storage and its back button.
#pragma once

#include <deque>
#include <memory>

#include "platform/Platform.h"
#include "platform/audio/AudioDevice.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/Window.h"
#include "platform/storage/SaveFolder.h"
#include "platform/web/PageFiles.h"

namespace platform {

class WebPlatform final : public Platform {
 public:
  // Once the saved data is back from the browser's storage (page::loadSaves). Throws StartupError.
  WebPlatform();

  [[nodiscard]] const DeviceFacts& device() const override { return device_; }
  [[nodiscard]] Date now() const override;
  [[nodiscard]] AudioDevice& audio() override { return *audio_; }
  [[nodiscard]] SaveFolder& saveFolder() override { return saveFolder_; }
  [[nodiscard]] DataFiles& dataFiles() override { return files_; }
  // A page never waits: the browser calls again at its next frame.
  std::optional<Event> nextEvent(std::chrono::milliseconds patience) override;
  [[nodiscard]] ScreenSize screenSize() const override { return window_.pixels(); }
  void beginFrame() override {}
  void endFrame() override { window_.present(); }
  // The page fills the screen, and full screen is the browser's to grant on a touch.
  void setFullScreen(bool /*on*/) override {}
  void setWindowSize(ScreenSize /*size*/) override {}
  void showPointer(bool shown) override;

  // The page was hidden or shown again: the app goes to the background or comes back.
  void pageHidden(bool hidden);
  // Moves the wall clock, for the driver.
  void shiftClock(std::chrono::milliseconds shift) { clockShift_ += shift; }

 private:
  bool openInBrowser(const std::string& address) override;
  void notice();

  SaveFolder saveFolder_;
  Window window_;
  EventPump pump_;
  std::unique_ptr<AudioDevice> audio_;
  DeviceFacts device_;
  PageFiles files_;
  std::deque<Event> page_;  // What the page has told, before what the window has.
  ScreenSize canvas_;
  std::chrono::milliseconds clockShift_{0};
};

}  // namespace platform
