// The game in a browser's page. The saved data comes back from the browser's storage first; then the game
// plays one turn for each frame that the browser draws, and the page's driver commands between them.
#include "game/Main.h"

#include <memory>
#include <random>

#include <emscripten/emscripten.h>

#include "engine/MainLoop.h"
#include "platform/Log.h"
#include "platform/web/Page.h"
#include "platform/web/WebPlatform.h"
#include "web/PageDriver.h"

namespace {

struct Running {
  explicit Running(std::uint64_t seed) : game(machine, seed), driver(game, machine, seed) {}

  platform::WebPlatform machine;
  game::Main game;
  web::PageDriver driver;
  engine::MainLoop loop{game, [this] { driver.beforeFrame(); }};
};

std::unique_ptr<Running> running;
std::deque<std::string> early;  // Driver commands that came before the game.

void frame() {
  if (running->driver.busy()) {
    // The touches and the page's news that came since the last turn reach the game before its next frame,
    // as they do when the game runs at its own pace: a finger that came and went in between still counts.
    running->loop.handleEvents();
    running->driver.turn();
  } else {
    running->loop.tick(engine::MainLoop::Clock::now());
  }
  if (!running->game.quitting()) return;
  emscripten_cancel_main_loop();
  running->machine.saveFolder().wait();
  platform::page::leave();
}

// A page that is hidden draws no more frames, so the game goes to the background at once.
void onVisibility(bool hidden) {
  running->machine.pageHidden(hidden);
  running->loop.tick(engine::MainLoop::Clock::now());
}

void start() try {
  running = std::make_unique<Running>(std::random_device()());
  for (const std::string& line : early) running->driver.take(line);
  early.clear();
  platform::page::onVisibilityChange(onVisibility);
  emscripten_set_main_loop(frame, 0, EM_FALSE);
} catch (const std::exception& error) {
  platform::logLine(error.what());
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tobrino_drive(const char* line) {
  if (running) {
    running->driver.take(line);
  } else {
    early.emplace_back(line);
  }
}

int main() {
  // The runtime stays when main returns, and the browser calls again.
  platform::page::loadSaves(start);
  return 0;
}
