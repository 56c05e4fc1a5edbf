// What a level does to the whole picture and the music: shakes, changes of background, fades.
#include <algorithm>
#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/display/Image.h"
#include "game/GameElements/Glitter.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"
#include "game/States/GameState/ErrorGlitches.h"
#include "game/States/GameState/Flashes.h"

namespace game {
namespace {

constexpr double BG_CHANGE_INTENSITY = 8;
constexpr double AFTERSHOCK_INTENSITY = 2;
constexpr Seconds AFTERSHOCK_DURATION = 1s;

bool shakesOn() { return GameData::getInstance().screenShakesOn; }

}  // namespace

Tween& GameState::shakeCam(Seconds duration, double intensity, ShakeOptions options) {
  shakeCount_ = 0;
  if (options.showErrors) errorGlitchs_->force();
  Tween& shake = clock(options.clock).tween(shakes_, duration);
  shake.onUpdate([this, intensity, changingBg = options.changingBg] { shakeStep(intensity, changingBg); });
  return shake.onComplete([this, options = std::move(options)] {
    shakeCount_ = 0;
    if (options.showErrors) errorGlitchs_->release();
    if (options.changingBg) {
      bg->color = WHITE;
      changeBg();
    }
    resetShakeTarget();
    if (options.onComplete) options.onComplete();
  });
}

void GameState::shakeStep(double intensity, bool changingBg) {
  if (++shakeCount_ % frames(1) != 0) return;
  if (changingBg) {
    bg->color = randomGlitterColor();
    if (shakeCount_ % frames(shakesOn() ? 2 : 5) == 0) randomizeBg();
  }
  jolt(intensity);
}

// By whole pixels of the window, at least one: the background, moved so, is still drawn from its copy, which
// a software rasteriser draws for a fraction of the cost of drawing it afresh, as a jolt by a part of a pixel
// more would have it drawn in every frame of the shake.
void GameState::jolt(double intensity) {
  if (!shakesOn()) return;
  const double pixel = 1 / (camera.zoom * Main::getInstance().contentScale());
  const double step = std::max(1.0, std::round(intensity / pixel)) * pixel;
  const auto eitherWay = [&] { return rng().chance(0.5) ? step : -step; };
  camera.focus = cameraRest_ + Vec2{eitherWay(), eitherWay()};
}

void GameState::resetShakeTarget() { camera.focus = cameraRest_; }

void GameState::stopAllShakes() {
  shakes_.dropCallbacks();
  shakeCount_ = 0;
  errorGlitchs_->release();
  resetShakeTarget();
}

void GameState::changeToBg(std::string previous, std::string actual, Callback onDone, OnClock on,
                           Seconds duration) {
  playSound("screen_glitch");
  previousBg_ = std::move(previous);
  actualBg_ = std::move(actual);
  const auto settle = [this, on, onDone = std::move(onDone)] {
    if (on == OnClock::play && onDone) onDone();
    shakeCam(AFTERSHOCK_DURATION, AFTERSHOCK_INTENSITY,
             {.clock = OnClock::global, .onComplete = on == OnClock::global ? onDone : Callback()});
  };
  shakeCam(duration, BG_CHANGE_INTENSITY, {.changingBg = true, .clock = on, .onComplete = settle});
}

// One glimpse of the new picture for every two of the old.
void GameState::randomizeBg() {
  showBg(bgToShow_ == 0 ? actualBg_ : previousBg_);
  bgToShow_ = (bgToShow_ + 1) % 3;
}

void GameState::changeBg() { showBg(actualBg_); }

void GameState::showBg(std::string_view picture) { bg->texture = texture(picture); }

void GameState::disappearWhiteFlash(Color color) { whiteFlash->disappear(color); }

void GameState::changeMusicVolume(double value, Seconds duration) {
  musicFade_.dropCallbacks();
  globalJuggler()
      .tween(musicFade_, duration, Ease::easeOut)
      .fromTo(sounds().volume(musicName), value * Main::musicVolumeLowering,
              [track = musicName](double volume) { sounds().setVolume(track, volume); });
}

}  // namespace game
