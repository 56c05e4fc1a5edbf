/*
 * Plays at random from a seed: `run` draws one weighted deed after another, and the deeds send
 * touches, pad events and screen changes through the session. Game frames pass in `wait`, which
 * also counts them, draws some and notes the screen. Fingers and controls left down are remembered
 * here, so that later deeds can release them.
 */
#include "drive/Monkey.h"

#include <numeric>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "game/States/ScreenRoles.h"

namespace drive {
namespace {

using game::ScreenId;
using platform::PadControl;

constexpr int RESTING_FINGERS = 3;
// One past the resting ids 0 to 2, so a tap or a drag never moves or lifts a finger left down.
constexpr int MOVING_FINGER = RESTING_FINGERS;
constexpr int LONGEST_ABSENCE = 36;  // Hours: long enough for the next daily gift.

// From these, every other screen is a few taps away.
constexpr std::array HUBS{ScreenId::MenuState,     ScreenId::UniverseState,     ScreenId::WorldState,
                          ScreenId::PowerUpsState, ScreenId::PyjamasState,      ScreenId::CoinsState,
                          ScreenId::CreditsState,  ScreenId::AchievementsState, ScreenId::SurvivalGameState};

template <class Choices>
auto anyOf(const Choices& choices, engine::Random& random) {
  return choices[random.below(static_cast<int>(choices.size()))];
}

PadControl anyControl(engine::Random& random) {
  return static_cast<PadControl>(random.below(platform::PAD_CONTROL_COUNT));
}

}  // namespace

Monkey::Monkey(Session& session, std::vector<game::World> worlds, std::uint64_t seed, int drawEvery)
    : session_(session), worlds_(std::move(worlds)), random_(seed), drawEvery_(drawEvery) {}

void Monkey::run(int frames) {
  // Deeds are not cut short, so the last one can run past the end; the next call counts from where
  // it stopped.
  for (const int end = frame_ + frames; frame_ < end;) {
    act();
    // Often there is no frame at all between two deeds, which is where screens trip.
    if (random_.chance(0.7)) wait(1 + random_.below(20));
    if (session_.app().quitting()) restart();
  }
}

void Monkey::act() {
  struct Deed {
    int weight;
    void (Monkey::*run)();
  };
  static constexpr std::array DEEDS{
      Deed{200, &Monkey::tapButton}, Deed{200, &Monkey::tapAnywhere},  Deed{200, &Monkey::pushControl},
      Deed{100, &Monkey::drag},      Deed{100, &Monkey::toggleFinger}, Deed{100, &Monkey::toggleControl},
      Deed{30, &Monkey::pressBack},  Deed{20, &Monkey::linger},        Deed{15, &Monkey::visitBackground},
      Deed{15, &Monkey::pullPad},    Deed{8, &Monkey::letBotPlay},     Deed{5, &Monkey::jumpToScreen},
      Deed{5, &Monkey::jumpToLevel}, Deed{1, &Monkey::restart}};

  // The weights add up to 999, so tickets run from 0 to 998. Ticket 650 falls to 50 after the
  // first three deeds and to -50 at the fourth, which is `drag`. A restart comes once in 999 deeds
  // on average.
  int ticket = random_.below(
      std::transform_reduce(DEEDS.begin(), DEEDS.end(), 0, std::plus(), std::mem_fn(&Deed::weight)));
  for (const Deed& deed : DEEDS) {
    ticket -= deed.weight;
    if (ticket < 0) return (this->*deed.run)();
  }
}

void Monkey::wait(int frames) {
  for (int i = 0; i < frames; ++i) {
    session_.frames(1);
    // A drawn frame is shown, as the window does: the GPU's work would otherwise pile up unfinished.
    if (++frame_; drawEvery_ > 0 && frame_ % drawEvery_ == 0) {
      session_.app().render();
      session_.machine.endFrame();
    }
  }
  // All the frames go to the screen that shows at the end, even if it changed on the way.
  visits_[session_.screenName()] += frames;
}

engine::Vec2 Monkey::anyPixel() {
  const platform::ScreenSize size = session_.machine.screenSize();
  return {random_.between(0, size.width), random_.between(0, size.height)};
}

void Monkey::tapAnywhere() {
  session_.down(MOVING_FINGER, anyPixel());
  // From 0 to 3 frames; at 0 the finger goes down and up within the same frame.
  wait(random_.below(4));
  session_.up(MOVING_FINGER);
}

void Monkey::tapButton() {
  const std::vector<SeenButton> buttons = visibleButtons(session_.app());
  if (buttons.empty()) return;
  session_.down(MOVING_FINGER, anyOf(buttons, random_).pixel);
  wait(random_.below(4));
  session_.up(MOVING_FINGER);
}

void Monkey::drag() {
  const engine::Vec2 from = anyPixel();
  const engine::Vec2 to = anyPixel();
  const int steps = 1 + random_.below(20);
  session_.down(MOVING_FINGER, from);
  for (int step = 1; step <= steps; ++step) {
    wait(1);
    // With 4 steps the finger moves to 1/4, 2/4, 3/4 and the end of the way. No frame runs between
    // the last move and the lift.
    session_.move(MOVING_FINGER, from + (to - from) * step / steps);
  }
  session_.up(MOVING_FINGER);
}

// Left down, it stays through whatever comes next.
void Monkey::toggleFinger() {
  const int finger = random_.below(RESTING_FINGERS);
  // An id found in the set is down, so it is lifted. The set has to match the driver's fingers, as
  // its `up` throws for one that is not down.
  if (fingers_.erase(finger) > 0) return session_.up(finger);
  fingers_.insert(finger);
  session_.down(finger, anyPixel());
}

void Monkey::pushControl() {
  const PadControl control = anyControl(random_);
  session_.press(control);
  wait(random_.below(10));
  session_.release(control);
}

void Monkey::toggleControl() {
  // With something held, six times in ten the first held control is released. Otherwise a random
  // one is pressed, and pressed again if it was already held.
  if (!controls_.empty() && random_.chance(0.6))
    return session_.release(controls_.extract(controls_.begin()).value());
  session_.press(*controls_.insert(anyControl(random_)).first);
}

void Monkey::pullPad() {
  // The held controls are forgotten without release events, as when a pad loses its connection.
  controls_.clear();
  session_.app().handle(platform::PadConnectionEvent{0, false});
  wait(random_.below(30));
  session_.app().handle(platform::PadConnectionEvent{0, true});
}

void Monkey::pressBack() { session_.back(); }

void Monkey::visitBackground() {
  session_.background();
  wait(random_.below(10));
  // Moves the clock by 0 to 35 hours just before the return, so no frame runs between the jump and
  // the foreground event.
  session_.machine.clock += std::chrono::hours(random_.below(LONGEST_ABSENCE));
  session_.foreground();
}

void Monkey::linger() { wait(random_.below(4 * engine::STEPS_PER_SECOND)); }

// Chance alone would seldom see the later waves or a win.
void Monkey::letBotPlay() {
  // Only a level will do. The bot then plays for less than a minute of game time and is always
  // switched off again, even if the level has ended.
  if (!game::Main::currentScreen<game::LevelRole>()) return;
  session_.bot(BotMode::undying);
  wait(random_.below(60 * engine::STEPS_PER_SECOND));
  session_.bot(BotMode::off);
}

void Monkey::jumpToScreen() { session_.open(anyOf(HUBS, random_), {.backClass = ScreenId::MenuState}); }

void Monkey::jumpToLevel() {
  // The list should not hold Survival: it has no numbered levels, so `level` would throw an
  // `Error`, which the catch below does not take.
  const game::World world = anyOf(worlds_, random_);
  try {
    session_.level(world, 1 + random_.below(levelsOf(world)));
  } catch (const std::out_of_range&) {
    session_.level(world, 1);  // A world still being written has its first levels only.
  }
}

void Monkey::restart() {
  // The notes on held fingers and controls belong to the game that is ending, so they go with it,
  // and no release is sent.
  fingers_.clear();
  controls_.clear();
  session_.restart();
  wait(1);
}

}  // namespace drive
