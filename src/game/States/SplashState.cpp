/*
 * Shows either a picture or a film; both end by setting infoFinished, which update() turns into
 * opening the menu. Without a film, film_ stays null and the calls to skip, pause and resume do
 * nothing.
 */
#include "game/States/SplashState.h"

#include "engine/display/Video.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/Screens.h"

namespace game {

void SplashState::initialize() {
  if (video_) return playFilm();
  showCard("present_bg", {.fade = 0.4s, .hold = 1s});
}

// Fitted to the width of the screen. A missing film ends at once.
void SplashState::playFilm() {
  Main::getInstance().stage.color = BLACK;
  const Texture clip = film(FILM);
  film_ = &layer(0).add<Video>(Main::getInstance().juggler, clip);
  // A clip half as wide as the screen is scaled by 2. The test keeps a missing clip's width out of
  // the division.
  if (clip) film_->setScale(Main::SCREEN_WIDTH / clip.width());
  film_->alignPivot();
  film_->setPosition(Main::SCREEN_CENTER);
  film_->onEnd.add(*this, [this] { infoFinished = true; });
}

void SplashState::update(Seconds timeDelta) {
  State::update(timeDelta);
  if (infoFinished) openScreen(ScreenId::MenuState);
}

void SplashState::jumpVideo() {
  if (film_) film_->skip();
}

void SplashState::pauseVideo() {
  if (film_) film_->pause();
}

void SplashState::resumeVideo() {
  if (film_) film_->resume();
}

}  // namespace game
