/*
 * Feeds SDL's event queue and checks, step by step, what EventPump::next() makes of it. The
 * fixture opens an offscreen window of 640 by 360 with a pump on it; send(), key() and finger()
 * push one event, and drain() takes whatever comes out. Pads are virtual joysticks, so there SDL
 * makes the events itself once their state is set. Each step drains what it caused, since
 * leftovers would turn up in the next step's list.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/sdl/EventPump.h"
#include "platform/sdl/Window.h"

namespace platform {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::VariantWith;
using enum PadControl;
using enum TouchEvent::Phase;

class EventPumpTest : public testing::Test {
 protected:
  EventPumpTest() {
    // A window that is off the screen never has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Takes out what opening the window queued, so that a test's first list holds its own events
    // alone.
    drain();
  }

  // Calls next() until it gives no event. One SDL event can come out as none, one or two of the
  // pump's, hence the list.
  std::vector<Event> drain() {
    std::vector<Event> events;
    while (const auto event = pump.next({})) events.push_back(*event);
    return events;
  }

  std::vector<Event> send(SDL_Event event) {
    SDL_PushEvent(&event);
    return drain();
  }

  // The place on the keyboard picks the pad control and the symbol picks the key code: Z's place
  // with the symbol y gives BUTTON_BOTTOM and 89, the code of a capital Y.
  std::vector<Event> key(Uint32 type, SDL_Scancode place, SDL_Keycode symbol, Uint8 repeat = 0) {
    return send({.key = {.type = type, .repeat = repeat, .keysym = {place, symbol}}});
  }

  // The position is a fraction of the window: 0.25 and 0.5 come out as 160 and 180.
  std::vector<Event> finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return send({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}});
  }

  // Declared before the pump, which is built on it and has to be destroyed first.
  Window window{{.size = ScreenSize{640, 360}, .offscreen = true}};
  EventPump pump{window};
};

TEST_F(EventPumpTest, TheKeyboardIsAPadAndEscapeIsTheBackKey) {
  EXPECT_THAT(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT),
              ElementsAre(PadEvent{KEYBOARD_PAD, DPAD_LEFT, true}, KeyEvent{37}));
  // A key held down repeats its press, and the repeats give nothing.
  EXPECT_THAT(key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT, /*repeat=*/1), IsEmpty());
  EXPECT_THAT(key(SDL_KEYUP, SDL_SCANCODE_LEFT, SDLK_LEFT),
              ElementsAre(PadEvent{KEYBOARD_PAD, DPAD_LEFT, false}));
  // On a German keyboard the key that shoots says Y.
  EXPECT_THAT(key(SDL_KEYDOWN, SDL_SCANCODE_Z, SDLK_y),
              ElementsAre(PadEvent{KEYBOARD_PAD, BUTTON_BOTTOM, true}, KeyEvent{89}));
  EXPECT_THAT(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), ElementsAre(KeyEvent{27}, BackEvent{}));

  const std::pair<SDL_Scancode, PadControl> controls[] = {
      {SDL_SCANCODE_UP, DPAD_UP},     {SDL_SCANCODE_RIGHT, DPAD_RIGHT},
      {SDL_SCANCODE_DOWN, DPAD_DOWN}, {SDL_SCANCODE_SPACE, BUTTON_TOP},
      {SDL_SCANCODE_X, BUTTON_RIGHT}, {SDL_SCANCODE_C, L1},
      {SDL_SCANCODE_V, R1},           {SDL_SCANCODE_RETURN, START},
      {SDL_SCANCODE_KP_ENTER, START}, {SDL_SCANCODE_P, START},
      {SDL_SCANCODE_PERIOD, L2},      {SDL_SCANCODE_MINUS, BUTTON_LEFT},
  };
  for (const auto& [place, control] : controls) {
    // The symbol depends on the layout in use, so the check looks for the pad event and leaves the
    // key event open.
    const SDL_Keycode symbol = SDL_GetKeyFromScancode(place);
    EXPECT_THAT(key(SDL_KEYDOWN, place, symbol), Contains(Event(PadEvent{KEYBOARD_PAD, control, true})))
        << SDL_GetScancodeName(place);
    EXPECT_THAT(key(SDL_KEYUP, place, symbol), ElementsAre(PadEvent{KEYBOARD_PAD, control, false}))
        << SDL_GetScancodeName(place);
  }
  EXPECT_THAT(key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_q), Not(Contains(VariantWith<PadEvent>(_))));
}

TEST_F(EventPumpTest, FingersKeepTheirIdsAndTheMouseIsOneMore) {
  // Fingers are numbered from 1 as they come down, whatever SDL calls them: 900 becomes 1 and 0
  // becomes 2. The number 0 is left to the mouse.
  EXPECT_THAT(finger(SDL_FINGERDOWN, 900, 0.25, 0.5), ElementsAre(TouchEvent{1, began, 160, 180}));
  EXPECT_THAT(finger(SDL_FINGERDOWN, 0, 0.75, 0.5), ElementsAre(TouchEvent{2, began, 480, 180}));
  EXPECT_THAT(finger(SDL_FINGERUP, 900, 0.5, 0.5), ElementsAre(TouchEvent{1, ended, 320, 180}));
  EXPECT_THAT(finger(SDL_FINGERMOTION, 0, 1, 1), ElementsAre(TouchEvent{2, moved, 640, 360}));

  SDL_MouseButtonEvent click{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 5, .y = 6};
  EXPECT_THAT(send({.button = click}), ElementsAre(MouseEvent{}, TouchEvent{0, began, 5, 6}));
  EXPECT_THAT(send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 7, .y = 8}}),
              ElementsAre(MouseEvent{}, TouchEvent{0, moved, 7, 8}));
  // With no button held, motion gives no touch.
  EXPECT_THAT(send({.motion = {.type = SDL_MOUSEMOTION}}), ElementsAre(MouseEvent{}));
  // SDL marks with this id the mouse events that it makes up from touches. Were they let through,
  // one finger would count twice.
  click.which = SDL_TOUCH_MOUSEID;
  EXPECT_THAT(send({.button = click}), IsEmpty());
}

TEST_F(EventPumpTest, APadIsPluggedInPlayedAndPulledOut) {
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  const int id = SDL_JoystickGetDeviceInstanceID(index);
  // This drain must come before the next line: SDL finds a joystick by its instance id only once
  // it is opened, which happens as the pump meets the new pad.
  ASSERT_THAT(drain(), ElementsAre(PadConnectionEvent{id, true}));
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
  // Scales a position from -1 to 1 to SDL's range, so that -0.6 becomes -19660.
  const auto push = [&](int axis, double position) {
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(position * SDL_JOYSTICK_AXIS_MAX));
    return drain();
  };

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  EXPECT_THAT(drain(), ElementsAre(PadEvent{id, BUTTON_RIGHT, true}));
  EXPECT_THAT(push(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1), ElementsAre(PadEvent{id, R2, true}));
  // Pressing takes more than staying pressed: -0.4 is too little to press the stick up, -0.6
  // presses it, and back at -0.4 it is still held. Without that gap a stick resting near the limit
  // would flicker.
  EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTY, -0.4), IsEmpty());
  EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTY, -0.6), ElementsAre(PadEvent{id, STICK_LEFT_UP, true}));
  EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTY, -0.4), IsEmpty());
  // Thrown right across, the stick lets go of up before it presses down.
  EXPECT_THAT(push(SDL_CONTROLLER_AXIS_LEFTY, 1),
              ElementsAre(PadEvent{id, STICK_LEFT_UP, false}, PadEvent{id, STICK_LEFT_DOWN, true}));

  SDL_JoystickDetachVirtual(index);
  // Other controls are still held here, so their releases may come along with the disconnection.
  EXPECT_THAT(drain(), testing::Contains(Event(PadConnectionEvent{id, false})));
}

TEST_F(EventPumpTest, APadThatSdlDoesNotKnowIsReadWithTheStandardLayoutAndSaysSo) {
  // Captured from before the pad is attached, so that what is written as drain() meets the pad is
  // caught.
  testing::internal::CaptureStderr();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 6, 11, 1);
  ASSERT_FALSE(SDL_IsGameController(index));
  const int id = SDL_JoystickGetDeviceInstanceID(index);
  EXPECT_THAT(drain(), Contains(Event(PadConnectionEvent{id, true})));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("standard layout"));

  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
  SDL_JoystickSetVirtualButton(joystick, 0, SDL_PRESSED);
  EXPECT_THAT(drain(), ElementsAre(PadEvent{id, BUTTON_BOTTOM, true}));
  SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFT);
  EXPECT_THAT(drain(), ElementsAre(PadEvent{id, DPAD_LEFT, true}));
  SDL_JoystickDetachVirtual(index);
  EXPECT_THAT(drain(), Contains(Event(PadConnectionEvent{id, false})));
}

TEST_F(EventPumpTest, LosingTheFocusIsGoingToTheBackgroundAndAnUncoveredWindowIsExposed) {
  EXPECT_THAT(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}),
              ElementsAre(BackgroundEvent{}));
  EXPECT_THAT(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}}),
              ElementsAre(ForegroundEvent{}));
  EXPECT_THAT(send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}}),
              ElementsAre(ExposeEvent{}));
}

// A page goes to the background when it is hidden, not when the player clicks the address bar.
TEST_F(EventPumpTest, APageKeepsPlayingWithoutTheFocus) {
  // Both pumps read SDL's one queue, so the fixture's own must not be drained here, or it would
  // take the event first.
  EventPump page(window, /*focusIsForeground=*/false);
  for (const auto focus : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(focus)}};
    SDL_PushEvent(&event);
    EXPECT_EQ(page.next({}), std::nullopt);
  }
}

}  // namespace
}  // namespace platform
