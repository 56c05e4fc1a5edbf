// A run of the real game without a window, as fast as it goes. One exists at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "drive/Driver.h"
#include "platform/HeadlessPlatform.h"

namespace drive {

// Holds the machine before the driver's hands are put on the game.
struct HeadlessMachine {
  platform::HeadlessPlatform machine;
};

class Session : public HeadlessMachine, public Driver {
 public:
  // A fresh install, before its first frame: Session({.language = "zh"}).
  explicit Session(const platform::HeadlessOptions& options = {}, std::uint64_t seed = 1);
  ~Session() override;

  // Ends the game and starts it again on the same saved data, without the bot.
  void restart();

  // The wall clock keeps pace with the frames.
  void shiftClock(std::chrono::milliseconds shift) override { machine.clock += shift; }

 private:
  void passTime(std::chrono::milliseconds time) override { machine.clock += time; }

  std::unique_ptr<game::Main> app_;
};

}  // namespace drive
