// A machine without window, sound or threads, whose clock and screen are whatever a test says.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/audio/AudioDevice.h"
#include "platform/storage/SaveFolder.h"
#include "platform/storage/TemporaryFolder.h"

namespace platform {

class Window;

struct HeadlessOptions {
  ScreenSize size{1280, 720};
  std::string language = "en";
  double dpi = 320;  // With the size above, a phone.
  bool hasServices = true;
  std::filesystem::path dataFolder;   // A temporary one, removed with the machine, when empty.
  Writing writing = Writing::onWait;  // Writing::inBackground writes on a thread, as the desktop does.
  SaveFolder::Written written;
  // When given, every order to the loudspeaker is written there with the clock's time, to be mixed and
  // measured afterwards; otherwise the machine is silent.
  std::filesystem::path soundLog;
  // Draws in a window on the display, shown at each endFrame() without waiting for the display's refresh,
  // so that a measurement includes what showing a picture costs.
  bool shown = false;
};

// Saved files reach the disk at saveFolder().wait(), unless the options say otherwise. GL is set up, off
// screen, by the first beginFrame().
class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(const HeadlessOptions& options = {});
  ~HeadlessPlatform() override;

  // What now() answers. It moves only when it is moved.
  Date clock = std::chrono::sys_days(std::chrono::year(2025) / 3 / 12) + std::chrono::hours(12);
  // What the game has asked of the machine.
  std::vector<std::string> openedLinks;
  bool fullScreen = true;
  ScreenSize windowSize;
  bool pointerShown = true;
  // What nextEvent() answers, from the front, and nothing once they are out. A nothing in the queue is a
  // wait that ran out.
  std::deque<std::optional<Event>> events;
  // Pictures shown by endFrame().
  int framesShown = 0;
  // What brings the data files, when a test has them come late; otherwise they are there.
  DataFiles* files = nullptr;

  [[nodiscard]] const DeviceFacts& device() const override { return device_; }
  [[nodiscard]] Date now() const override { return clock; }
  [[nodiscard]] AudioDevice& audio() override { return *audio_; }
  [[nodiscard]] SaveFolder& saveFolder() override { return saveFolder_; }
  [[nodiscard]] DataFiles& dataFiles() override { return files ? *files : DataFiles::present(); }
  std::optional<Event> nextEvent(std::chrono::milliseconds) override;
  [[nodiscard]] ScreenSize screenSize() const override { return device_.fullScreen; }
  void beginFrame() override;
  // Waits until the picture is drawn.
  void endFrame() override;
  void setFullScreen(bool on) override { fullScreen = on; }
  void setWindowSize(ScreenSize size) override { windowSize = size; }
  void showPointer(bool shown) override { pointerShown = shown; }

 private:
  bool openInBrowser(const std::string& address) override;

  DeviceFacts device_;
  std::unique_ptr<AudioDevice> audio_;
  // Only where no data folder was given: a process killed with one leaves nothing behind.
  std::unique_ptr<TemporaryFolder> temporary_;
  SaveFolder saveFolder_;
  bool shown_;
  std::unique_ptr<Window> window_;
};

}  // namespace platform
