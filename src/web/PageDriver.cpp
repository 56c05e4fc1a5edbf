#include "web/PageDriver.h"

#include <chrono>

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, tobrino_drive_answer, (const char* answer), { Module.tobrinoDriveAnswer(UTF8ToString(answer)); });
// clang-format on

namespace web {
namespace {

using Clock = std::chrono::steady_clock;

// Of a frame of the display at 60 Hz, what the game's frames may take, leaving time to draw.
constexpr auto TURN = std::chrono::milliseconds(10);

}  // namespace

PageDriver::PageDriver(game::Main& game, platform::WebPlatform& machine, std::uint64_t seed)
    : Driver(seed), machine_(machine) {
  bind(game);
}

void PageDriver::take(const std::string& line) { orders_.emplace_back(*this, line); }

void PageDriver::turn() {
  const auto end = Clock::now() + TURN;
  while (!orders_.empty() && Clock::now() < end) {
    drive::Order& order = orders_.front();
    const int frame = app().frame();
    if (!order.advance(1)) {
      // Data files on their way take no frames, and are waited for over the next turns.
      if (app().frame() == frame) break;
      continue;
    }
    // Every call has its answer, even a blank line.
    tobrino_drive_answer(order.answer().empty() ? "{}" : order.answer().c_str());
    orders_.pop_front();
  }
  app().render();
  machine_.endFrame();
}

}  // namespace web
