/*
 * Plays a film over a black, untouchable backing and lays subtitles along the bottom of the
 * screen. The constructor stacks the layers from back to front, then joins the global juggler,
 * whose ticks refresh the text. The text is looked up from the film's own position and not from a
 * count of ticks, so the two stay together through a pause. The film's end is passed on through
 * `onEnded`.
 */
#include "game/GameElements/Bosses/BossEndMovie.h"

#include <algorithm>
#include <array>

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/Video.h"
#include "game/General/Traduction.h"
#include "game/General/Utils.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

struct Window {
  double start;  // Seconds.
  double end;
};
constexpr std::array<Window, 15> ARRAY_SUBS{{{0.6, 3.28},
                                             {4.08, 6.76},
                                             {7.28, 8.36},
                                             {10.4, 12},
                                             {14, 15.04},
                                             {16.32, 18.52},
                                             {18.64, 20.84},
                                             {20.92, 22.32},
                                             {22.56, 24.68},
                                             {26.92, 28.56},
                                             {28.64, 31.88},
                                             {32.48, 34.04},
                                             {34.12, 35.84},
                                             {37.08, 40.32},
                                             {43.76, 46.44}}};
constexpr double SUBTITLE_HEIGHT = 120;

// The place of a window in the table is also the number in its translation key, so inserting one
// shifts the keys after it. At 4.5 s the second window matches and gives `ending_sub_1`. An end is
// exclusive: at 3.28 s no window matches, and the empty result clears the line until 4.08 s.
std::string subtitleAt(double time) {
  const auto* shown = std::find_if(ARRAY_SUBS.begin(), ARRAY_SUBS.end(), [=](const Window& window) {
    return time >= window.start && time < window.end;
  });
  if (shown == ARRAY_SUBS.end()) return {};
  return Utils::toUpperCase(Traduction::getTrad(fmt::format("ending_sub_{}", shown - ARRAY_SUBS.begin())));
}

}  // namespace

BossEndMovie::BossEndMovie(const Texture& film) : added(static_cast<bool>(film)) {
  touchable = false;
  add<Quad>(Main::SCREEN_WIDTH, Main::SCREEN_HEIGHT, BLACK);

  video_ = &add<Video>(globalJuggler(), film);
  video_->alignPivot();
  video_->setPosition(Main::SCREEN_WIDTH / 2, Main::SCREEN_HEIGHT / 2);
  // Guarded, as without a film there is no width to divide by.
  if (added) video_->setScale(Main::SCREEN_WIDTH / film.width());
  video_->onEnd.add(*this, [this] { onEnded.dispatch(); });

  subtitle_ =
      &add<TextField>(Main::SCREEN_WIDTH, SUBTITLE_HEIGHT, "",
                      TextFormat{.font = Main::fontText, .size = Constants::FONT_SIZE_TEXT_XL, .leading = 4});
  subtitle_->y = Main::SCREEN_HEIGHT - SUBTITLE_HEIGHT;
  globalJuggler().add(*this, *this);
}

void BossEndMovie::pauseVideo() { video_->pause(); }

void BossEndMovie::resumeVideo() { video_->resume(); }

void BossEndMovie::advanceTime(Seconds /*time*/) { subtitle_->text = subtitleAt(video_->time().count()); }

}  // namespace game
