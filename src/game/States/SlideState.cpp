#include "game/States/SlideState.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/States/IntroScript.h"
#include "game/States/LoaderStates/Loaders.h"

namespace game {
namespace {

constexpr std::string_view MUSIC = "music_game_Electronic_1";
constexpr double PAGE_MARGIN = 0.1;  // Taken off the scale at which the page would fill the screen.
constexpr double BREATH_DEPTH = 0.01;
constexpr double SUBTITLE_RISE = 56;  // From the bottom of the screen to the middle of the text.
constexpr Seconds BREATH_TIME = 1.3s;
constexpr Seconds COMIC_FADE = 1s;
constexpr Seconds PAGE_FADE = 0.5s;
constexpr Seconds SUBTITLE_FADE = 0.8s;

Juggler& globalClock() { return Main::getInstance().juggler; }

Texture pageTexture(int page) {
  return GameData::getInstance().assets.getTexture(fmt::format("comic_{:02}", page));
}

}  // namespace

void SlideState::initialize() {
  Main::getInstance().stage.color = BLACK;
  view().touchable = false;
  addPage();
  globalClock().tween(*page_, COMIC_FADE, Ease::easeIn).to(page_->alpha, 1).onComplete([this] {
    startComic();
  });
  breathe(true);
  Main::getInstance().sound.setVolume(MUSIC, Main::musicVolumeLowering);
  Main::playSound(MUSIC);
}

void SlideState::destroy() {
  Main::getInstance().sound.stopSound(MUSIC);
  State::destroy();
}

void SlideState::addPage() {
  page_ = &layer(0).add<Image>(pageTexture(0));
  baseComicScale_ =
      std::min(Main::SCREEN_WIDTH / page_->width(), Main::SCREEN_HEIGHT / page_->height()) - PAGE_MARGIN;
  page_->alignPivot();
  page_->setScale(baseComicScale_);
  page_->setPosition(Main::SCREEN_CENTER);
  page_->alpha = 0;
  page_->onTouch.add(*this, [this](const Touch& touch) {
    if (touch.phase == TouchPhase::began) jumpVideo();
  });
}

void SlideState::breathe(bool across) {
  globalClock()
      .tween(*this, BREATH_TIME)
      .to(page_->scaleX, baseComicScale_ - (across ? BREATH_DEPTH : 0))
      .to(page_->scaleY, baseComicScale_ - (across ? 0 : BREATH_DEPTH))
      .onComplete([this, across] { breathe(!across); });
}

void SlideState::startComic() {
  view().touchable = true;
  subtitle_ = &layer(0).add<TextField>(Main::SCREEN_WIDTH, 120, "",
                                       TextFormat{.font = Main::fontText, .size = 14, .leading = 4});
  subtitle_->touchable = false;
  subtitle_->alignPivot();
  subtitle_->setPosition(Main::SCREEN_CENTER.x, Main::SCREEN_BOTTOM - SUBTITLE_RISE);
  showSubtitle(0s);
}

void SlideState::showSubtitle(Seconds delay) {
  const Speaker& speaker = INTRO_LINES[line_].speaker;
  subtitle_->text = Utils::toUpperCase(Traduction::getTrad(fmt::format("intro_sub_{}", line_)));
  subtitle_->format.color = speaker.color;
  subtitle_->alpha = 0;
  globalClock().removeTweens(*subtitle_);
  globalClock()
      .tween(*subtitle_, SUBTITLE_FADE, Ease::easeOut)
      .to(subtitle_->alpha, 1)
      .delay(delay)
      .onStart([&speaker] { Main::playSound(speaker.sound); });
}

void SlideState::jumpVideo() {
  if (!subtitle_) return;
  if (++line_ == INTRO_LINES.size()) return endComic();
  const bool newPage = INTRO_LINES[line_].page != INTRO_LINES[line_ - 1].page;
  showSubtitle(newPage ? PAGE_FADE : 0s);
  if (newPage) turnPage();
}

void SlideState::pressEscape() { Main::playSound("button_click1"); }

void SlideState::turnPage() {
  view().touchable = false;
  page_->texture = pageTexture(INTRO_LINES[line_].page);
  page_->alpha = 0;
  globalClock().removeTweens(*page_);
  globalClock().tween(*page_, PAGE_FADE, Ease::easeOut).to(page_->alpha, 1).onComplete([this] {
    view().touchable = true;
  });
}

void SlideState::endComic() {
  view().touchable = false;
  std::exchange(subtitle_, nullptr)->visible = false;
  globalClock().removeTweens(*page_);
  globalClock().tween(*page_, COMIC_FADE, Ease::easeOut).to(page_->alpha, 0).onComplete([] {
    Main::open<LoaderGameState>(World::Electronic, 1);
  });
}

}  // namespace game
