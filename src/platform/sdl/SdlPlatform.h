// The real machine: a window, a loudspeaker, the player's folder and the system's clock.
#pragma once

#include <memory>

#include "platform/Platform.h"
#include "platform/audio/AudioDevice.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/Window.h"
#include "platform/storage/SaveFolder.h"

namespace platform {

struct SdlOptions {
  std::optional<ScreenSize> window;  // Full screen without one.
  std::filesystem::path dataFolder;  // When empty, `tobrino` in the user's data folder.
  std::span<const std::byte> icon;   // The window's: see WindowOptions.
};

class SdlPlatform final : public Platform {
 public:
  // Throws StartupError.
  explicit SdlPlatform(const SdlOptions& options);

  [[nodiscard]] const DeviceFacts& device() const override { return device_; }
  [[nodiscard]] Date now() const override;
  [[nodiscard]] AudioDevice& audio() override { return *audio_; }
  [[nodiscard]] SaveFolder& saveFolder() override { return saveFolder_; }
  std::optional<Event> nextEvent(std::chrono::milliseconds patience) override { return pump_.next(patience); }
  [[nodiscard]] ScreenSize screenSize() const override { return window_.pixels(); }
  void beginFrame() override {}
  void endFrame() override { window_.present(); }
  void setFullScreen(bool on) override;
  void setWindowSize(ScreenSize size) override;
  void showPointer(bool shown) override;

 private:
  bool openInBrowser(const std::string& address) override;

  bool sizeIsFixed_;
  SaveFolder saveFolder_;  // First, so that a second copy of the game leaves before it opens a window.
  Window window_;
  EventPump pump_{window_};
  std::unique_ptr<AudioDevice> audio_;
  DeviceFacts device_;
};

}  // namespace platform
