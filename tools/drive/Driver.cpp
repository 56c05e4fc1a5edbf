/*
 * Drives a bound game from outside: each input becomes an event for the game's `handle`, and time
 * moves only as `frames` steps it. Waiting, tapping and pushing are built on `frames`, so the
 * clock, the bot and the game advance together in them. Nearly everything here needs a game, so
 * `bind` has to come first.
 */
#include "drive/Driver.h"

#include <fstream>

#include "drive/Autopilot.h"
#include "drive/Sight.h"
#include "engine/display/Renderer.h"
#include "game/States/QuickStart.h"
#include "game/States/ScreenRoles.h"

namespace drive {
namespace {

// Apart from the ids that a script is likely to choose.
constexpr int TAPPING_FINGER = -1;
constexpr std::ptrdiff_t SOUNDS_KEPT = 2000;

// Whole milliseconds since frame zero. Frames are given differences of this total, so rounding
// never adds up: at 60 steps a second they would take 16, 17 and 17 ms, 50 in all.
std::chrono::milliseconds timeOf(std::int64_t frames) {
  return std::chrono::milliseconds(frames * 1000 / engine::STEPS_PER_SECOND);
}

}  // namespace

int levelsOf(game::World world) {
  if (game::isArcade(world)) return game::Constants::CANT_LEVELS_PER_WORLD;
  return world == game::World::Survival ? 0 : 1;
}

Driver::Driver(std::uint64_t seed) : seed_(seed) {}

Driver::~Driver() = default;

// Letting go first drops the callback on the earlier game and the bot that played it. The frame
// count and the recorded sounds carry over.
void Driver::bind(game::Main& app) {
  letGo();
  app_ = &app;
  app_->sound.onPlayed.add(*this, [this](std::string_view id) {
    // Trimming in bulk spares a shift of the whole list at each sound: at 4000 the older 2000 go.
    if (std::ssize(sounds_) == 2 * SOUNDS_KEPT) sounds_.erase(sounds_.begin(), sounds_.begin() + SOUNDS_KEPT);
    sounds_.emplace_back(id);
  });
}

void Driver::letGo() {
  autopilot_.reset();
  fingers_.clear();
  dropCallbacks();
  app_ = nullptr;
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i, ++framesRun_) {
    passTime(timeOf(framesRun_ + 1) - timeOf(framesRun_));
    beforeFrame();
    app_->step();
  }
}

void Driver::beforeFrame() {
  if (autopilot_) autopilot_->beforeFrame();
}

void Driver::until(const std::function<bool()>& done, int mostFrames) {
  int waited = 0;
  // The extra pass is the one that throws. With a budget of just `mostFrames` the loop would end
  // first, and the failure would go unnoticed.
  until(done, waited, mostFrames + 1, mostFrames);
}

bool Driver::until(const std::function<bool()>& done, int& waited, int budget, int mostFrames) {
  for (int frame = 0; frame < budget; ++frame, ++waited) {
    if (done()) return true;
    if (waited == mostFrames)
      throw Error(fmt::format("still waiting after {} frames, on {}", waited, screenName()));
    frames(1);
  }
  // Asks again after the last frame, so that a condition it fulfilled is not reported one call
  // late.
  return done();
}

void Driver::until(std::string_view screenClass) {
  until([&] { return showing(screenClass); });
}

bool Driver::showing(std::string_view screenClass) const {
  return screenName() == screenClass ||
         (screenClass == "GameState" && game::Main::currentScreen<game::LevelRole>());
}

void Driver::open(game::ScreenId id, const game::ScreenArgs& args) {
  game::QuickStart::open(id, args);
  app_->settleState();
}

void Driver::level(game::World world, int number) {
  if (number < 1 || number > levelsOf(world)) throw Error(fmt::format("{} has no level {}", world, number));
  game::QuickStart::startLevel(world, number);
  app_->settleState();
}

void Driver::bot(BotMode mode) {
  autopilot_ = mode == BotMode::off ? nullptr : std::make_unique<Autopilot>(*this, mode, seed_);
}

std::string Driver::screenName() const {
  const auto* const screen = app_->state();
  return screen ? className(typeid(*screen)) : "";
}

void Driver::up(int finger) {
  const auto last = fingers_.find(finger);
  if (last == fingers_.end()) throw Error(fmt::format("finger {} is not down", finger));
  // The finger lifts where it was last seen. `touch` writes to the entry once more, so the erasing
  // comes after it.
  touch(finger, platform::TouchEvent::Phase::ended, last->second);
  fingers_.erase(last);
}

void Driver::tap(engine::Vec2 pixel) {
  down(TAPPING_FINGER, pixel);
  frames(1);
  up(TAPPING_FINGER);
  frames(1);
}

void Driver::tapButton(std::string_view texture) {
  const std::vector<SeenButton> buttons = visibleButtons(*app_);
  // Searched from the back: of several buttons with this picture, the last in the list is tapped.
  const auto found = std::find_if(buttons.rbegin(), buttons.rend(),
                                  [&](const SeenButton& button) { return button.texture == texture; });
  if (found == buttons.rend()) throw Error(fmt::format("no button \"{}\" on {}", texture, screenName()));
  tap(found->pixel);
}

void Driver::push(platform::PadControl control) {
  press(control);
  frames(1);
  release(control);
  frames(1);
}

platform::Bitmap Driver::picture() { return app_->render().readPixels(); }

void Driver::shot(const std::filesystem::path& png) {
  const auto bytes = platform::encodePng(picture());
  std::ofstream file(png, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // The flush brings out a failed write here; a file that could not be opened also ends up in this
  // error.
  if (!file.flush()) throw Error("cannot write " + png.string());
}

void Driver::touch(int finger, platform::TouchEvent::Phase phase, engine::Vec2 pixel) {
  fingers_[finger] = pixel;
  app_->handle(platform::TouchEvent{finger, phase, pixel.x, pixel.y});
}

}  // namespace drive
