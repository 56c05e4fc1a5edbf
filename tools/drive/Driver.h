// The driver's hands on a running game: frames, touches, pads, screens and the bot. A Session drives a game
// of its own without a window; a page drives the game that it shows.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/BotMode.h"
#include "drive/Error.h"
#include "game/Main.h"
#include "game/States/Screens.h"
#include "platform/graphics/Bitmap.h"

namespace drive {

class Autopilot;

// None for Survival.
[[nodiscard]] int levelsOf(game::World world);

// A missing picture, sound or text throws engine::MissingAsset. Positions are in pixels of the window.
class Driver : protected engine::Owner {
 public:
  static constexpr int PATIENCE = 20'000;  // Frames.

  explicit Driver(std::uint64_t seed);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  virtual ~Driver();

  [[nodiscard]] game::Main& app() const { return *app_; }

  void frames(int count);
  // Both throw Error when the frames run out.
  void until(const std::function<bool()>& done, int mostFrames = PATIENCE);
  void until(std::string_view screenClass);
  // The same, a few frames at a time: runs at most `budget` frames and tells whether `done` came true.
  // `waited` counts the frames over the calls.
  bool until(const std::function<bool()>& done, int& waited, int budget, int mostFrames = PATIENCE);
  // `GameState` is any level.
  [[nodiscard]] bool showing(std::string_view screenClass) const;

  // Each loads what it needs, and returns with the screen initialised but not yet updated.
  void open(game::ScreenId id, const game::ScreenArgs& args = {});
  void level(game::World world, int number);
  void survival(bool coop = false) { open(game::ScreenId::SurvivalGameState, {.coop = coop}); }

  // Hands the controls of this level and the next ones to the bot, or takes them back.
  void bot(BotMode mode);
  // Null while the bot is off.
  [[nodiscard]] const Autopilot* autopilot() const { return autopilot_.get(); }
  // What the bot does before a frame that the driver did not run itself.
  void beforeFrame();

  // The current screen, which must be a T.
  template <class T>
  [[nodiscard]] T& screen() const {
    if (auto* current = game::Main::currentScreen<T>()) return *current;
    throw Error("the screen is " + screenName());
  }
  [[nodiscard]] std::string screenName() const;

  // These only deliver the event.
  void down(int finger, engine::Vec2 pixel) { touch(finger, platform::TouchEvent::Phase::began, pixel); }
  void move(int finger, engine::Vec2 pixel) { touch(finger, platform::TouchEvent::Phase::moved, pixel); }
  void up(int finger);
  void press(platform::PadControl control) { app_->handle(platform::PadEvent{0, control, true}); }
  void release(platform::PadControl control) { app_->handle(platform::PadEvent{0, control, false}); }
  void back() { app_->handle(platform::BackEvent{}); }
  void background() { app_->handle(platform::BackgroundEvent{}); }
  void foreground() { app_->handle(platform::ForegroundEvent{}); }
  // Moves the wall clock.
  virtual void shiftClock(std::chrono::milliseconds shift) = 0;

  // These take two frames: one down and one up.
  void tap(engine::Vec2 pixel);
  // Taps the frontmost visible button that shows this picture.
  void tapButton(std::string_view texture);
  void push(platform::PadControl control);

  // The ids played since the last call. Of several thousand, the oldest are forgotten.
  std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
  [[nodiscard]] platform::Bitmap picture();
  void shot(const std::filesystem::path& png);

 protected:
  // From now on the driver's hands are on `app`, without the bot.
  void bind(game::Main& app);
  // Lets the bot go; a game that is bound again after this is a new one.
  void letGo();
  [[nodiscard]] std::uint64_t seed() const { return seed_; }
  // Each frame that the driver runs takes this much of the wall clock.
  virtual void passTime(std::chrono::milliseconds /*time*/) {}

 private:
  void touch(int finger, platform::TouchEvent::Phase phase, engine::Vec2 pixel);

  std::uint64_t seed_;
  std::int64_t framesRun_ = 0;
  std::map<int, engine::Vec2> fingers_;
  std::vector<std::string> sounds_;
  game::Main* app_ = nullptr;
  std::unique_ptr<Autopilot> autopilot_;
};

}  // namespace drive
