/*
 * Plays the introduction as a comic or as a film, and leads from either to the first level of
 * Electronic. The comic moves on by touch or key: jumpVideo steps line_, which picks the subtitle,
 * its voice and the page. The film runs by its own clock, and update picks the subtitle from its
 * time. Having film_ set is what tells the two apart, and the comic takes no step until subtitle_
 * exists.
 */
#include "game/States/SlideState.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/Video.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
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
// The film's lines take turns in equal windows from 1.2 s to 39 s, each shown for most of its window.
constexpr double FIRST_LINE_AT = 1.2;
constexpr double LAST_LINE_ENDS = 39;
constexpr double LINE_SHOWN = 0.85;
constexpr Vec2 SKIP_MARGIN{12, 10};

Juggler& globalClock() { return Main::getInstance().juggler; }

Texture pageTexture(int page) {
  return GameData::getInstance().assets.getTexture(fmt::format("comic_{:02}", page));
}

}  // namespace

// The line of the film at that time, if any.
std::optional<std::size_t> filmLineAt(double seconds) {
  const double slot = (LAST_LINE_ENDS - FIRST_LINE_AT) / static_cast<double>(INTRO_LINES.size());
  const double place = (seconds - FIRST_LINE_AT) / slot;
  // Ruled out before the cast below, as a negative number cannot be turned into an index.
  if (place < 0 || place >= static_cast<double>(INTRO_LINES.size())) return std::nullopt;
  if (place - std::floor(place) >= LINE_SHOWN) return std::nullopt;
  return static_cast<std::size_t>(place);
}

void SlideState::initialize() {
  Main::getInstance().stage.color = BLACK;
  // The film leaves here, without the page or the comic's music.
  if (video_) return playFilm();
  // No touch counts until the first page has faded in and startComic allows it.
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
  // The smaller ratio shows the whole page. A page of 1000 by 500 on a screen of 500 by 300 gives
  // 0.5, less the margin 0.4.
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
  // The tween belongs to the state and not to the page, so removeTweens(*page_) stops a fade but
  // leaves the breathing alone. Width and height take turns at being 0.01 smaller.
  globalClock()
      .tween(*this, BREATH_TIME)
      .to(page_->scaleX, baseComicScale_ - (across ? BREATH_DEPTH : 0))
      .to(page_->scaleY, baseComicScale_ - (across ? 0 : BREATH_DEPTH))
      .onComplete([this, across] { breathe(!across); });
}

void SlideState::startComic() {
  view().touchable = true;
  addSubtitleField();
  showSubtitle(0s);
}

void SlideState::addSubtitleField() {
  subtitle_ = &layer(0).add<TextField>(Main::SCREEN_WIDTH, 120, "",
                                       TextFormat{.font = Main::fontText, .size = 14, .leading = 4});
  subtitle_->touchable = false;
  subtitle_->alignPivot();
  subtitle_->setPosition(Main::SCREEN_CENTER.x, Main::SCREEN_BOTTOM - SUBTITLE_RISE);
}

// Fitted to the width of the screen. A missing film ends at once, and the tutorial follows.
void SlideState::playFilm() {
  const Texture clip = film(FILM);
  film_ = &layer(0).add<Video>(globalClock(), clip);
  // A missing film has no width to divide by.
  if (clip) film_->setScale(Main::SCREEN_WIDTH / clip.width());
  film_->alignPivot();
  film_->setPosition(Main::SCREEN_CENTER);
  film_->onEnd.add(*this, [] { openTutorial(); });
  addSubtitleField();
  skipText_ = &layer(0).add<TextField>(
      Main::SCREEN_WIDTH / 2, 20, Traduction::getTrad("press_to_skip"),
      TextFormat{.font = Main::fontText, .size = 10, .hAlign = HAlign::right, .shrinkToFit = true});
  skipText_->alignPivot(HAlign::right, VAlign::bottom);
  skipText_->setPosition(Main::SCREEN_RIGHT - SKIP_MARGIN.x, Main::SCREEN_BOTTOM - SKIP_MARGIN.y);
  skipText_->touchable = false;
  skipText_->visible = false;
}

void SlideState::update(Seconds timeDelta) {
  State::update(timeDelta);
  if (!film_) return;
  const auto line = filmLineAt(film_->time().count());
  subtitle_->text = line ? Utils::toUpperCase(Traduction::getTrad(fmt::format("intro_sub_{}", *line))) : "";
  // Between lines the text is empty, so the colour can stay as it was.
  if (line) subtitle_->format.color = INTRO_LINES[*line].speaker.color;
}

void SlideState::openTutorial() { Main::open<LoaderGameState>(World::Electronic, 1); }

void SlideState::pauseVideo() {
  if (film_) film_->pause();
}

void SlideState::resumeVideo() {
  if (film_) film_->resume();
}

void SlideState::showSubtitle(Seconds delay) {
  const Speaker& speaker = INTRO_LINES[line_].speaker;
  subtitle_->text = Utils::toUpperCase(Traduction::getTrad(fmt::format("intro_sub_{}", line_)));
  subtitle_->format.color = speaker.color;
  subtitle_->alpha = 0;
  // A quick reader may step on during the delay; the old tween must go, or its voice would still
  // start.
  globalClock().removeTweens(*subtitle_);
  globalClock()
      .tween(*subtitle_, SUBTITLE_FADE, Ease::easeOut)
      .to(subtitle_->alpha, 1)
      .delay(delay)
      .onStart([&speaker] { Main::playSound(speaker.sound); });
}

// In the film, the first press shows the hint and the second skips, both only once level selection
// is unlocked. In the comic, each press is one line.
void SlideState::jumpVideo() {
  if (film_) {
    if (!GameData::getInstance().levelSelectionUnlocked || film_->ended()) return;
    if (!std::exchange(skipText_->visible, true)) return;
    return film_->skip();
  }
  if (!subtitle_) return;
  // Past the last line, line_ is no longer an index, so this must return before the table is read.
  if (++line_ == INTRO_LINES.size()) return endComic();
  const bool newPage = INTRO_LINES[line_].page != INTRO_LINES[line_ - 1].page;
  // On a new page, the subtitle waits until the page has faded in.
  showSubtitle(newPage ? PAGE_FADE : 0s);
  if (newPage) turnPage();
}

void SlideState::pressEscape() {
  Main::playSound("button_click1");
  // During the comic, escape gives its click and nothing more.
  if (!film_ || film_->ended()) return;
  film_->pause();
  if (GameData::getInstance().levelSelectionUnlocked) return Main::open<LoaderUniverseState>();
  Main::open<LoaderMenuState>();
}

void SlideState::turnPage() {
  // Touches are held back until the new page is fully visible.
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
  // Clearing the pointer makes jumpVideo ignore further keys, which would otherwise push line_
  // beyond the script.
  std::exchange(subtitle_, nullptr)->visible = false;
  globalClock().removeTweens(*page_);
  globalClock().tween(*page_, COMIC_FADE, Ease::easeOut).to(page_->alpha, 0).onComplete([] {
    openTutorial();
  });
}

}  // namespace game
