#include "game/States/GameState/Flashes.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

// The blinks of both veils keep their rhythm, but change the screen's brightness too little to be flashes: a
// player sensitive to them must not see a screen flash more than three times in a second. So the bomb blinks
// a pale red that is as bright as white to the eye, and the end of a freeze blinks the frost by a little.
constexpr Color PALE_RED = 0xFFE5E5;
constexpr double FROST_ALPHA = 0.2;
constexpr double BLINK_LOW = 0.1;
constexpr double BLINK_PEAK = 0.24;
constexpr int FADE_START_TENTHS = 14;
constexpr double SLOWEST_BLINK = 5;
constexpr double QUICKEST_BLINK = 1.5;

}  // namespace

ScreenQuad::ScreenQuad(Color tint) : Quad(Main::SCREEN_WIDTH, Constants::STAGE_HEIGHT_COMPLETE, tint) {
  alignPivot();
  setPosition(Main::SCREEN_CENTER);
  alpha = 0;
  touchable = false;
}

WhiteFlash::WhiteFlash() : ScreenQuad(Constants::FLASH_COLOR) {}

void WhiteFlash::appear(Color tint) {
  fadeTo(tint, FROST_ALPHA);
  blinkPeriod_ = SLOWEST_BLINK;
  dimming_ = true;
}

void WhiteFlash::disappear(Color tint) { fadeTo(tint, 0); }

void WhiteFlash::fadeTo(Color tint, double destination) {
  color = tint;
  alpha = Constants::FLASH_ALPHA;
  fading_ = true;
  tenths_ = FADE_START_TENTHS;
  destination_ = destination;
}

bool WhiteFlash::update() {
  if (!fading_) return false;
  tenths_ -= static_cast<int>(perFrame(2));
  alpha = std::clamp(tenths_ / 10.0, destination_, 1.0);
  fading_ = alpha > destination_;
  return !fading_;
}

void WhiteFlash::blink(int frameOfFreeze) {
  if (frameOfFreeze % static_cast<int>(blinkPeriod_) != 0) return;
  constexpr double SPAN = BLINK_PEAK - BLINK_LOW;
  color = WHITE;
  alpha = std::clamp(alpha + perFrame(dimming_ ? -SPAN : SPAN), BLINK_LOW, dimming_ ? 1.0 : BLINK_PEAK);
  if (dimming_) {
    dimming_ = alpha > BLINK_LOW;
  } else if (alpha >= BLINK_PEAK) {
    dimming_ = true;
    blinkPeriod_ = std::max(blinkPeriod_ - perFrame(0.5), QUICKEST_BLINK);
  }
}

void BombFlash::show() {
  color = WHITE;
  alpha = 1;
  frame_ = 0;
  running_ = true;
}

void BombFlash::update() {
  if (!running_) return;
  ++frame_;
  if (frame_ == frames(2) || frame_ == frames(4)) {
    color = PALE_RED;
  } else if (frame_ == frames(3) || frame_ == frames(5)) {
    color = WHITE;
    alpha = frame_ == frames(3) ? 0.8 : 0.6;
  } else if (frame_ > frames(5)) {
    alpha = std::max(alpha - perFrame(0.04), 0.0);
    running_ = alpha > 0;
  }
}

}  // namespace game
