// The driver's commands in the page, for the browser's tests: window.tobrinoDrive(line) hands each one over,
// and it is played on the running game a few frames at a time, between two pictures, so that the page
// never stands still for long. The answers go back in the order the commands came.
#pragma once

#include <deque>
#include <string>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "platform/web/WebPlatform.h"

namespace web {

class PageDriver final : public drive::Driver {
 public:
  PageDriver(game::Main& game, platform::WebPlatform& machine, std::uint64_t seed);

  void take(const std::string& line);
  // While it plays a command, the page's own loop stands aside.
  [[nodiscard]] bool busy() const { return !orders_.empty(); }
  // One frame of the browser: as many of the game's frames as fit, then a picture.
  void turn();

  void shiftClock(std::chrono::milliseconds shift) override { machine_.shiftClock(shift); }

 private:
  platform::WebPlatform& machine_;
  std::deque<drive::Order> orders_;
};

}  // namespace web
