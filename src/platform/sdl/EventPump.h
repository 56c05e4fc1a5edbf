// Reads SDL's events and gives them back as the game's own.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "platform/Event.h"
#include "platform/sdl/Pads.h"

namespace platform {

class Window;

class EventPump {
 public:
  // On the desktop a window that loses the focus goes to the background; a page goes there when hidden,
  // which the window never hears of.
  explicit EventPump(const Window& window, bool focusIsForeground = true)
      : window_(window), focusIsForeground_(focusIsForeground) {}

  // The next event, waiting at most `patience` for one.
  std::optional<Event> next(std::chrono::milliseconds patience);

 private:
  void translate(const SDL_Event& event);
  void translateKey(const SDL_Event& event);
  void translateFinger(const SDL_Event& event, TouchEvent::Phase phase);
  void translateMouse(const SDL_Event& event);
  void translateWindow(const SDL_Event& event);
  void touchWithMouse(TouchEvent::Phase phase, int x, int y);

  const Window& window_;
  bool focusIsForeground_;
  std::deque<Event> events_;
  Pads pads_{events_};
  std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;  // Our ids, by SDL's device and finger.
  int lastFinger_ = 0;
};

}  // namespace platform
