// The machine as the game sees it. SdlPlatform is the real one; HeadlessPlatform serves tests and tools.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DataFiles.h"
#include "platform/Date.h"
#include "platform/Event.h"
#include "platform/ScreenSize.h"

namespace platform {

class AudioDevice;
class SaveFolder;

// A patience without end.
inline constexpr std::chrono::milliseconds FOREVER = std::chrono::milliseconds::max();

struct DeviceFacts {
  std::string manufacturer = "Linux";
  std::string language = "en";  // A bare code, without a country.
  ScreenSize fullScreen;        // The whole display in pixels, whatever the window's size.
  double dpi = 96;
  bool hasServices = true;  // Game services, rewarded videos and notifications.
};

class Platform {
 public:
  Platform();
  virtual ~Platform() = default;

  [[nodiscard]] virtual const DeviceFacts& device() const = 0;
  // The wall clock. Nothing else in the game may ask the time.
  [[nodiscard]] virtual Date now() const = 0;
  [[nodiscard]] virtual AudioDevice& audio() = 0;
  [[nodiscard]] virtual SaveFolder& saveFolder() = 0;
  // The folder of the program.
  [[nodiscard]] static std::filesystem::path appFolder();
  // The game's files: `data_mobile` beside the program, as built, or else in the share folder of its
  // installation. The first when neither exists.
  [[nodiscard]] static std::filesystem::path dataFolder();
  // What brings the files of dataFolder() before they are read.
  [[nodiscard]] virtual DataFiles& dataFiles() { return DataFiles::present(); }

  // The next event, waiting at most `patience` for one. Nothing when the wait ran out, or when what
  // came was nothing for the game.
  virtual std::optional<Event> nextEvent(std::chrono::milliseconds patience) = 0;

  // In pixels.
  [[nodiscard]] virtual ScreenSize screenSize() const = 0;
  // GL may be called after beginFrame(); endFrame() shows what was drawn.
  virtual void beginFrame() = 0;
  virtual void endFrame() = 0;

  // Both are ignored when the window's size was fixed on the command line.
  virtual void setFullScreen(bool on) = 0;
  virtual void setWindowSize(ScreenSize size) = 0;
  virtual void showPointer(bool shown) = 0;

  // Opens an http or https address in the player's browser. Anything else is refused and logged.
  bool openLink(std::string_view address);

 private:
  virtual bool openInBrowser(const std::string& address) = 0;
};

}  // namespace platform
