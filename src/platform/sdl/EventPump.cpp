/*
 * Turns SDL's raw events into the game's own through one queue. next() draws from SDL only while
 * the queue is empty, and translate() hands each raw event to a helper that may queue none, one or
 * several; whatever it does not handle goes to the pads, which fill the same queue. Fingers and
 * the left mouse button both end as touches in window pixels.
 */
#include "platform/sdl/EventPump.h"

#include <SDL.h>

#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/sdl/Window.h"

namespace platform {
namespace {

using Phase = TouchEvent::Phase;

// Real fingers are numbered from 1 up, so 0 never clashes with one of them.
constexpr int MOUSE_FINGER = 0;

// By place rather than by letter, so that the keys lie together on any layout.
std::optional<PadControl> padControlAt(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_UP: return PadControl::DPAD_UP;
    case SDL_SCANCODE_RIGHT: return PadControl::DPAD_RIGHT;
    case SDL_SCANCODE_DOWN: return PadControl::DPAD_DOWN;
    case SDL_SCANCODE_LEFT: return PadControl::DPAD_LEFT;
    // The first player's column of the controls page, and a few more.
    case SDL_SCANCODE_Z: return PadControl::BUTTON_BOTTOM;
    case SDL_SCANCODE_SPACE: return PadControl::BUTTON_TOP;
    case SDL_SCANCODE_PERIOD: return PadControl::L2;
    case SDL_SCANCODE_X: return PadControl::BUTTON_RIGHT;
    case SDL_SCANCODE_MINUS: return PadControl::BUTTON_LEFT;
    case SDL_SCANCODE_C: return PadControl::L1;
    case SDL_SCANCODE_V: return PadControl::R1;
    case SDL_SCANCODE_P:
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return PadControl::START;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Event> EventPump::next(std::chrono::milliseconds patience) {
  SDL_Event raw;
  // SDL waits for -1 without end.
  int wait = patience == FOREVER ? -1 : static_cast<int>(patience.count());
  while (events_.empty() && SDL_WaitEventTimeout(&raw, std::exchange(wait, 0))) translate(raw);
  // Only the first wait uses the patience; later ones are 0. So a raw event that yields nothing,
  // such as a key repeat 30 ms into a wait of 100, can end the call early and empty-handed, even
  // with FOREVER.
  if (events_.empty()) return std::nullopt;
  const Event event = events_.front();
  events_.pop_front();
  return event;
}

void EventPump::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translateKey(event);
    case SDL_FINGERDOWN: return translateFinger(event, Phase::began);
    case SDL_FINGERMOTION: return translateFinger(event, Phase::moved);
    case SDL_FINGERUP: return translateFinger(event, Phase::ended);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return translateMouse(event);
    case SDL_MOUSEWHEEL: return events_.push_back(MouseEvent{});
    case SDL_WINDOWEVENT: return translateWindow(event);
    case SDL_APP_WILLENTERBACKGROUND: return events_.push_back(BackgroundEvent{});
    case SDL_APP_DIDENTERFOREGROUND: return events_.push_back(ForegroundEvent{});
    case SDL_APP_TERMINATING:
    case SDL_QUIT: return events_.push_back(QuitEvent{});
    default: return pads_.translate(event);
  }
}

void EventPump::translateKey(const SDL_Event& event) {
  // A held key gives one press, however long it is held.
  if (event.key.repeat) return;
  const bool pressed = event.type == SDL_KEYDOWN;
  const SDL_Keysym& key = event.key.keysym;
  // One press may queue up to three events, in this order: pad, key, back. A release queues at
  // most the pad's.
  if (const auto control = padControlAt(key.scancode))
    events_.push_back(PadEvent{KEYBOARD_PAD, *control, pressed});
  if (!pressed) return;
  if (const auto code = keyCodeOfSymbol(key.sym)) events_.push_back(KeyEvent{*code});
  if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) events_.push_back(BackEvent{});
}

void EventPump::translateFinger(const SDL_Event& event, Phase phase) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  // A finger on a laptop's trackpad is not on the screen.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  // SDL can also repeat the mouse as a finger; translateMouse() already reports it, so a click
  // would count twice.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;

  // A finger keeps its number until it lifts, and numbers are not reused: if the first finger, 1,
  // lifts and returns while 2 is down, it becomes 3.
  const auto [known, isNew] = fingers_.try_emplace({finger.touchId, finger.fingerId});
  if (isNew) known->second = ++lastFinger_;
  const auto [width, height] = window_.pixels();
  // SDL gives a finger's place as a fraction of the window: 0.5 across 1080 pixels is 540.
  events_.push_back(TouchEvent{known->second, phase, double{finger.x} * width, double{finger.y} * height});
  // Erased only after the event has read the number. SDL may use the same finger id for a later
  // touch, which must get a new one.
  if (phase == Phase::ended) fingers_.erase(known);
}

void EventPump::translateMouse(const SDL_Event& event) {
  const bool moved = event.type == SDL_MOUSEMOTION;
  // SDL repeats the first finger as a mouse.
  if ((moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;

  events_.push_back(MouseEvent{});
  // For a motion, the state holds the buttons that are down, so moving without the left one
  // touches nothing.
  if (moved && (event.motion.state & SDL_BUTTON_LMASK)) {
    touchWithMouse(Phase::moved, event.motion.x, event.motion.y);
  } else if (!moved && event.button.button == SDL_BUTTON_LEFT) {
    touchWithMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::began : Phase::ended, event.button.x,
                   event.button.y);
  }
}

void EventPump::touchWithMouse(Phase phase, int x, int y) {
  // The mouse is reported in points, touches in pixels: with 1200 pixels over 800 points the
  // density is 1.5, and x 100 becomes 150.
  const double density = static_cast<double>(window_.pixels().width) / window_.points().width;
  events_.push_back(TouchEvent{MOUSE_FINGER, phase, x * density, y * density});
}

void EventPump::translateWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (focusIsForeground_) events_.push_back(BackgroundEvent{});
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (focusIsForeground_) events_.push_back(ForegroundEvent{});
      return;
    case SDL_WINDOWEVENT_EXPOSED: return events_.push_back(ExposeEvent{});
    // SDL sends this for every change of size, also one made by the program, whereas
    // SDL_WINDOWEVENT_RESIZED leaves those out.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return events_.push_back(ResizeEvent{});
    default: return;
  }
}

}  // namespace platform
