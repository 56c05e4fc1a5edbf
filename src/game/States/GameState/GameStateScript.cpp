// The vocabulary of the level scripts: waves, dialogue, intros and endings.
#include <algorithm>

#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

// Turns what a level script writes into timed events. Waves become delayed cell creations on the
// cells' clock, with a quota that checkWinning later compares against. Intros become steps tied to
// a frame counter, which advanceIntro runs until createFirstClonocells ends the intro and lets
// play begin. Lines of dialogue can carry a callback, which is how an intro or an ending continues
// after the last one.
bool isDue(const waves::Spawn& spawn) { return Main::hard || !spawn.hardOnly; }

}  // namespace

void GameState::send(const waves::Wave& wave) {
  // Counted with the same test schedule uses, so quota and cells agree: of 8 spawns with 2 for
  // hard only, an easy game expects 6.
  send(waves::quota(static_cast<int>(std::count_if(wave.spawns().begin(), wave.spawns().end(), isDue))),
       wave);
}

void GameState::send(waves::Quota quota, const waves::Wave& wave) {
  cantCels = quota.count;
  schedule(wave);
}

// Leaves the quota alone, so a script can add spawns without changing how many are needed to clear
// the wave.
void GameState::schedule(const waves::Wave& wave) {
  for (const waves::Spawn& spawn : wave.spawns()) {
    // The spawn is captured by copy, since the wave may be gone when the delay ends.
    if (isDue(spawn)) clonoJuggler.delayCall(*this, spawn.delay, [this, spawn] { create(spawn); });
  }
}

void GameState::create(const waves::Spawn& spawn) {
  std::optional<double> x;
  if (spawn.fraction) x = *spawn.fraction * arena.playableWidth;
  // Without a kind the spawn is rain, which must have a fraction, as value() throws on an empty x.
  // A fraction of 0.25 on a playable width of 800 gives 200.
  if (!spawn.kind) return createClonoLluvia(x.value(), spawn.rainAngle);
  createCell(
      *spawn.kind,
      {.startingDirection = spawn.direction, .x = x, .rank = spawn.rank, .powerUpToCreate = spawn.drop});
}

void GameState::say(const Lines& lines, Callback then) {
  for (const std::string& line : lines) chatText->addText(line);
  // Registered before start, so the callback is in place however soon the dialogue finishes.
  if (then) chatText->onFinish.addOnce(*this, std::move(then));
  chatText->start();
}

void GameState::setChatY(double y) { chatText->y = y; }

void GameState::after(Seconds delay, Callback step) { gameJuggler.delayCall(*this, delay, std::move(step)); }

void GameState::finishWith(const Lines& lines) {
  say(lines, [this] { win(); });
  // The level counts as won while the lines are still being read, so it cannot be lost meanwhile.
  // The later win() finds this already done and goes on to the end card.
  setAsWinning();
}

void GameState::scriptIntro() {
  showGo = false;
  counter = 0;
  introSendsFirstWave_ = true;
}

void GameState::atIntroFrame(int frame, Callback step) {
  introSteps_.push_back({.frame = frames(frame), .run = std::move(step)});
}

void GameState::introduceWith(Lines lines) {
  scriptIntro();
  atIntroFrame(Constants::TIME_TO_CHAT,
               [this, lines = std::move(lines)] { say(lines, [this] { createFirstClonocells(); }); });
}

void GameState::introduceBg(std::string previous, std::string actual, Seconds duration) {
  scriptIntro();
  atIntroFrame(Constants::TIME_TO_BG_CHANGE,
               [this, previous = std::move(previous), actual = std::move(actual), duration] {
                 // The global clock is needed here: the game clock stands still during an intro,
                 // so a change of background timed on it would never finish.
                 changeToBg(
                     previous, actual, [this] { createFirstClonocells(); }, OnClock::global, duration);
               });
}

void GameState::advanceIntro() {
  if (counter < 0) return;
  // Raised before the comparison, so the first frame seen is 1.
  const int frame = ++counter;
  // By index and by copy, since a step may add further steps.
  for (std::size_t i = 0; i < introSteps_.size(); ++i) {
    // A step may call createFirstClonocells, which clears the list; running a copy keeps the
    // callback alive until it returns.
    if (introSteps_[i].frame == frame) Callback(introSteps_[i].run)();
  }
}

void GameState::createFirstClonocells() {
  // Ends the intro, so the clocks of play run from the next frame on and the first cells' delays
  // start to count.
  counter = NO_INTRO;
  introSteps_.clear();
  createFxSign();
  createCels();
}

}  // namespace game
