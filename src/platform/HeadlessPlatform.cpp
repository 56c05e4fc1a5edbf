/*
 * Stands in for a real machine: events come from a queue, time from a field that the owner sets,
 * and requests such as links are only recorded. beginFrame() creates the window on first use, and
 * endFrame() relies on it.
 */
#include "platform/HeadlessPlatform.h"

#include <fstream>

#include <GLES2/gl2.h>

#include "platform/sdl/Window.h"

namespace platform {
namespace {

// A line for each order: the clock's seconds since the first one, the order and its voice. A clip is
// named by the size of its file, which tells the game's sounds apart.
class SoundLog final : public AudioDevice {
 public:
  // The clock is held by reference, so that each line follows it as it is moved, while start_
  // keeps its value from the moment the log is made.
  SoundLog(const std::filesystem::path& file, const Date& clock)
      : file_(file), clock_(clock), start_(clock) {}

  void play(int voice, const SoundClip& clip, Playback playback) override {
    // A looping clip of 5000 bytes at volume 0.5 on voice 2, 1.5 seconds in, gives "1.5 play 2
    // 5000 0.5 loops".
    line("play", voice) << ' ' << clip.bytes().size() << ' ' << playback.volume
                        << (playback.loops ? " loops" : "") << '\n';
  }
  void stop(int voice) override { line("stop", voice) << '\n'; }
  void setPaused(int voice, bool paused) override { line(paused ? "pause" : "resume", voice) << '\n'; }
  void setVolume(int voice, double volume) override { line("volume", voice) << ' ' << volume << '\n'; }

 private:
  std::ostream& line(std::string_view order, int voice) {
    return file_ << std::chrono::duration<double>(clock_ - start_).count() << ' ' << order << ' ' << voice;
  }

  std::ofstream file_;
  const Date& clock_;
  Date start_;
};

}  // namespace

// The order of the members matters: temporary_ is declared before saveFolder_, so its folder
// exists when the path is taken from it, and is destroyed after it.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : device_{.language = options.language,
              .fullScreen = options.size,
              .dpi = options.dpi,
              .hasServices = options.hasServices},
      temporary_(options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      saveFolder_(temporary_ ? temporary_->path() : options.dataFolder, options.writing, options.written),
      shown_(options.shown) {
  if (options.soundLog.empty()) {
    audio_ = std::make_unique<SilentAudio>();
  } else {
    // The log refers to the clock, which is declared before audio_ and so outlives it.
    audio_ = std::make_unique<SoundLog>(options.soundLog, clock);
  }
}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::beginFrame() {
  if (!window_) {
    window_ = std::make_unique<Window>(
        WindowOptions{.size = screenSize(), .offscreen = !shown_, .waitsForRefresh = !shown_});
  }
}

// The time to wait is ignored: an empty queue answers at once.
std::optional<Event> HeadlessPlatform::nextEvent(std::chrono::milliseconds) {
  if (events.empty()) return std::nullopt;
  const std::optional<Event> event = events.front();
  events.pop_front();
  return event;
}

void HeadlessPlatform::endFrame() {
  if (shown_) window_->present();
  glFinish();
  ++framesShown;
}

bool HeadlessPlatform::openInBrowser(const std::string& address) {
  openedLinks.push_back(address);
  return true;
}

}  // namespace platform
