#include "platform/sdl/Pads.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>

#include <SDL.h>

#include "platform/Log.h"

namespace platform {
namespace {

using enum PadControl;

// Of an axis's travel. The gap keeps a stick that rests on the edge from chattering.
constexpr double PRESS_AT = 0.45;
constexpr double RELEASE_AT = 0.3;

struct Button {
  int button;
  PadControl control;
};

constexpr Button BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DPAD_UP},     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DPAD_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DPAD_DOWN}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_A, BUTTON_BOTTOM},     {SDL_CONTROLLER_BUTTON_Y, BUTTON_TOP},
    {SDL_CONTROLLER_BUTTON_B, BUTTON_RIGHT},      {SDL_CONTROLLER_BUTTON_X, BUTTON_LEFT},
    {SDL_CONTROLLER_BUTTON_START, START},         {SDL_CONTROLLER_BUTTON_BACK, SELECT},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, L1},     {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, R1},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, L3},        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, R3},
};

struct HalfAxis {
  int axis;
  int sign;
  PadControl control;
};

constexpr HalfAxis HALF_AXES[] = {
    {SDL_CONTROLLER_AXIS_LEFTY, -1, STICK_LEFT_UP},     {SDL_CONTROLLER_AXIS_LEFTY, 1, STICK_LEFT_DOWN},
    {SDL_CONTROLLER_AXIS_LEFTX, -1, STICK_LEFT_LEFT},   {SDL_CONTROLLER_AXIS_LEFTX, 1, STICK_LEFT_RIGHT},
    {SDL_CONTROLLER_AXIS_RIGHTY, -1, STICK_RIGHT_UP},   {SDL_CONTROLLER_AXIS_RIGHTY, 1, STICK_RIGHT_DOWN},
    {SDL_CONTROLLER_AXIS_RIGHTX, -1, STICK_RIGHT_LEFT}, {SDL_CONTROLLER_AXIS_RIGHTX, 1, STICK_RIGHT_RIGHT},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, L2},           {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1, R2},
};

// What a pad that SDL does not know is taken to be: the layout of the most common pad as Linux numbers it.
// Its triggers are left out: on a pad laid out otherwise, an axis that rests in the middle would hold one
// half down.
constexpr std::string_view STANDARD_LAYOUT =
    "a:b0,b:b1,x:b2,y:b3,leftshoulder:b4,rightshoulder:b5,back:b6,start:b7,guide:b8,leftstick:b9,"
    "rightstick:b10,leftx:a0,lefty:a1,rightx:a3,righty:a4,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8";

}  // namespace

struct Pads::Pad {
  std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> controller;
  std::bitset<PAD_CONTROL_COUNT> pushedAxes;
};

Pads::Pads(std::deque<Event>& events)
    : subsystem_(SDL_INIT_GAMECONTROLLER, "no input devices"), events_(events) {
  // "Bottom" and "right" are places, whatever letters a maker prints there.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
}

Pads::~Pads() = default;

void Pads::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
      if (!SDL_IsGameController(event.jdevice.which)) adoptUnknown(event.jdevice.which);
      return;
    case SDL_CONTROLLERDEVICEADDED: return connect(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pads_.erase(event.cdevice.which) > 0)
        events_.push_back(PadConnectionEvent{event.cdevice.which, false});
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return pushButton(event.cbutton.which, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
    case SDL_CONTROLLERAXISMOTION:
      return moveAxis(event.caxis.which, event.caxis.axis, event.caxis.value / double{SDL_JOYSTICK_AXIS_MAX});
    default: return;
  }
}

void Pads::connect(int deviceIndex) {
  const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (pads_.contains(id)) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
    pads_[id] = std::make_unique<Pad>(Pad{.controller = {controller, SDL_GameControllerClose}});
    events_.push_back(PadConnectionEvent{id, true});
  }
}

void Pads::adoptUnknown(int deviceIndex) {
  const char* reported = SDL_JoystickNameForIndex(deviceIndex);
  std::string name = reported ? reported : "a pad";
  std::replace(name.begin(), name.end(), ',', ' ');  // A comma would end the mapping's field.
  SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(deviceIndex);
  // Its bytes 2 and 3 hold a check of the name, which SDL leaves out when it looks a mapping up.
  guid.data[2] = guid.data[3] = 0;
  std::array<char, 33> text{};
  SDL_JoystickGetGUIDString(guid, text.data(), text.size());
  const std::string mapping = fmt::format("{},{},{}", text.data(), name, STANDARD_LAYOUT);
  if (SDL_GameControllerAddMapping(mapping.c_str()) < 0) {
    return log("the pad \"{}\" cannot be used: {}", name, SDL_GetError());
  }
  log("the pad \"{}\" is not known: it is read with the standard layout", name);
  connect(deviceIndex);
}

void Pads::moveAxis(int id, int axis, double position) {
  const auto pad = pads_.find(id);
  if (pad == pads_.end()) return;
  for (const HalfAxis& half : HALF_AXES) {
    if (half.axis != axis) continue;
    auto pushed = pad->second->pushedAxes[static_cast<std::size_t>(half.control)];
    const bool pressed = position * half.sign > (pushed ? RELEASE_AT : PRESS_AT);
    if (pressed != pushed) events_.push_back(PadEvent{id, half.control, pressed});
    pushed = pressed;
  }
}

void Pads::pushButton(int id, int button, bool pressed) {
  for (const Button& known : BUTTONS) {
    if (known.button == button) events_.push_back(PadEvent{id, known.control, pressed});
  }
}

}  // namespace platform
