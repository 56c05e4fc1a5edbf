/*
 * Feeds the actions of one frame to whichever role the current screen plays, tried in the order
 * level, menu, cutscene, ranking. A level gets its calls channel by channel, where the first
 * channel to act ends the frame; a menu gets its presses the same way, and then the repeats of
 * held directions on top. The AutoRepeat counters and the pointer's quiet count advance by one per
 * call, so update() is meant to run once a frame.
 */
#include "game/General/StateInputManager.h"

#include "game/Main.h"
#include "game/States/ScreenRoles.h"

namespace game {
namespace {

// With a factor of 1 a held direction first repeats on its 17th counted frame. The count then
// restarts at 11 instead of 0, so that further repeats come every 6 frames.
constexpr int FIRST_REPEAT_AFTER = 16 * Main::factor;
constexpr int COUNT_AFTER_REPEAT = 11 * Main::factor;
constexpr int POINTER_HIDES_AFTER = 90 * Main::factor;
constexpr int LAST_CHANNEL = Input::CHANNELS - 1;

}  // namespace

// Has to be called on frames without the key too: only a call with `held` false puts the count
// back to 0.
bool StateInputManager::AutoRepeat::fires(bool held) {
  frames_ = held ? frames_ + 1 : 0;
  if (frames_ <= FIRST_REPEAT_AFTER) return false;
  frames_ = COUNT_AFTER_REPEAT;
  return true;
}

// Without a screen nothing advances, the pointer's count included. The first role that matches
// takes the frame, so a screen with two roles is driven by the earlier one.
void StateInputManager::update(State* screen) {
  if (!screen) return;
  updatePointer();
  if (auto* level = dynamic_cast<LevelRole*>(screen)) return dispatch(*level);
  if (auto* menu = dynamic_cast<MenuRole*>(screen)) return dispatch(*menu);
  if (auto* cutscene = dynamic_cast<CutsceneRole*>(screen)) return dispatch(*cutscene);
  auto* ranking = dynamic_cast<RankingRole*>(screen);
  if (ranking && input_.started(Action::shoot)) ranking->pressStartWithKeyboard();
}

// An empty count means that the pointer is hidden, so showPointer() is called on the first move
// only. Later moves just restart the count.
void StateInputManager::mouseMoved() {
  if (!quietMouseFrames_) engine_.machine.showPointer(true);
  quietMouseFrames_ = 0;
}

// Emptying the count as the pointer hides stops the counting until the mouse moves again.
void StateInputManager::updatePointer() {
  if (!quietMouseFrames_ || ++*quietMouseFrames_ < POINTER_HIDES_AFTER) return;
  quietMouseFrames_.reset();
  engine_.machine.showPointer(false);
}

// A level gets at most one call a frame. The two helpers are true when they have used the frame up.
void StateInputManager::dispatch(LevelRole& level) {
  // Escape is read without a channel and comes before the loop, so it wins over whatever else was
  // pressed on that frame. The level is told the last channel.
  if (input_.started(Action::escape)) return level.pressEscapeWithKeyboard(LAST_CHANNEL);
  for (int channel = LAST_CHANNEL; channel >= 0; --channel) {
    if (dispatchPresses(level, channel) || dispatchDirections(level, channel)) return;
  }
}

// The order of the branches is the priority within a channel. A release of shoot or start uses up
// the frame as a press does, so an up or down that begins on the same frame is not passed on.
bool StateInputManager::dispatchPresses(LevelRole& level, int channel) {
  const auto started = [&](Action action) { return input_.started(action, channel); };
  if (started(Action::dash_back)) {
    level.pressBackWithKeyboard(channel);
  } else if (started(Action::start) || started(Action::shoot)) {
    // The second argument tells start from shoot; it is true as well when both begin together.
    level.pressEnterWithKeyboard(channel, started(Action::start));
  } else if (input_.ended(Action::shoot, channel) || input_.ended(Action::start, channel)) {
    level.endEnterWithKeyboard();
  } else if (started(Action::up)) {
    level.pressUpWithKeyboard(channel);
  } else if (started(Action::down)) {
    level.pressDownWithKeyboard(channel);
  } else {
    return false;
  }
  return true;
}

// Reached only when the channel had no press on this frame. The frame on which up or down begins
// is therefore not counted, and the repeat comes one frame later than in a menu.
bool StateInputManager::dispatchDirections(LevelRole& level, int channel) {
  const bool upHeld = input_.held(Action::up, channel);
  if (up_[channel].fires(upHeld)) level.pressUpWithKeyboard(channel);
  // Up that is held uses the frame even when it does not repeat. Down, right and left of this
  // channel, and the lower channels, then wait, and their counters stand still.
  if (upHeld) return true;

  if (down_[channel].fires(input_.held(Action::down, channel))) {
    level.pressDownWithKeyboard(channel);
  } else if (input_.started(Action::right, channel)) {
    level.pressRightWithKeyboard(channel);
  } else if (input_.started(Action::left, channel)) {
    level.pressLeftWithKeyboard(channel);
  } else {
    return false;
  }
  return true;
}

void StateInputManager::dispatch(MenuRole& menu) {
  using Keys = MenuRole::Keys;
  const Keys keys = menu.keys();
  if (keys == Keys::mainMenu || keys == Keys::menu) {
    for (int channel = LAST_CHANNEL; channel >= 0; --channel) {
      if (dispatchPresses(menu, channel)) break;
    }
    repeatDirections(menu);
  }
  if (keys == Keys::scroll) scroll(menu);
  // Under Keys::menu an escape has already reached the menu through dispatchPresses(); goBack()
  // comes on top of that call. The main menu is left out here and gets the key press alone.
  if (keys != Keys::mainMenu && (input_.started(Action::escape) || input_.started(Action::dash_back)))
    goBack(menu);
}

bool StateInputManager::dispatchPresses(MenuRole& menu, int channel) {
  using enum Action;
  // The list is in order of priority: the first action that has started is the only one passed on
  // for the channel, so start with up counts as start.
  for (const Action action : {start, escape, dash_back, shoot, right, left, up, down}) {
    if (!input_.started(action, channel)) continue;
    if (action == start || action == shoot) menu.pressEnterWithKeyboard();
    if (action == escape || action == dash_back) menu.pressEscapeWithKeyboard(action == escape);
    if (action == right) menu.pressRightWithKeyboard();
    if (action == left) menu.pressLeftWithKeyboard();
    if (action == up) menu.pressUpWithKeyboard();
    if (action == down) menu.pressDownWithKeyboard();
    return true;
  }
  return false;
}

// All four counters are fed on each call, so that a release resets them and two directions held
// together both repeat. The actions are read without a channel, which is why one counter for each
// direction is enough.
void StateInputManager::repeatDirections(MenuRole& menu) {
  if (right_.fires(input_.held(Action::right))) menu.pressRightWithKeyboard();
  if (left_.fires(input_.held(Action::left))) menu.pressLeftWithKeyboard();
  if (up_[0].fires(input_.held(Action::up))) menu.pressUpWithKeyboard();
  if (down_[0].fires(input_.held(Action::down))) menu.pressDownWithKeyboard();
}

// Calls come on every frame of the hold, with no repeat delay, and one end call follows the
// release.
void StateInputManager::scroll(MenuRole& menu) {
  if (input_.held(Action::up)) menu.pressUpWithKeyboard();
  if (input_.held(Action::down)) menu.pressDownWithKeyboard();
  if (input_.ended(Action::up)) menu.endUpWithKeyboard();
  if (input_.ended(Action::down)) menu.endDownWithKeyboard();
}

void StateInputManager::goBack(MenuRole& menu) {
  menu.mobileBackBtnPressed();
  engine_.sound.playSound("button_click1");
}

void StateInputManager::dispatch(CutsceneRole& cutscene) {
  if (input_.started(Action::escape)) {
    cutscene.pressEscape();
  } else if (input_.started(Action::start) || input_.started(Action::shoot) ||
             input_.started(Action::dash_back)) {
    cutscene.jumpVideo();
  }
}

}  // namespace game
