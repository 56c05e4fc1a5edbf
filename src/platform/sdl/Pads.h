// The connected gamepads. Their sticks and triggers are reported as buttons.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "platform/Event.h"
#include "platform/sdl/Subsystem.h"

union SDL_Event;

namespace platform {

class Pads {
 public:
  // Events go to the back of `events`.
  explicit Pads(std::deque<Event>& events);
  ~Pads();

  // Ignores what is not about a pad.
  void translate(const SDL_Event& event);

 private:
  struct Pad;

  void connect(int deviceIndex);
  void adoptUnknown(int deviceIndex);
  void moveAxis(int id, int axis, double position);
  void pushButton(int id, int button, bool pressed);

  Subsystem subsystem_;
  std::deque<Event>& events_;
  std::map<int, std::unique_ptr<Pad>> pads_;
};

}  // namespace platform
