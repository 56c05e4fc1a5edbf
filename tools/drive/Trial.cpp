/*
 * Takes one level from prepared saved data to an outcome. play() has reachLevel() set up the save
 * and start the level, switches the bot on, and runs single frames until the end card shows, an
 * offer of revival goes unanswered, or time runs out. The remaining functions put a trial, its
 * result or the running level into words for the sweep's output.
 */
#include "drive/Trial.h"

#include <tuple>

#include "drive/Autopilot.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/SpecialItems.h"
#include "game/GameElements/Tobrino.h"
#include "game/States/GameState.h"
#include "game/States/QuickStart.h"

namespace drive {
namespace {

using namespace game;

constexpr int MINUTE = 60 * STEPS_PER_SECOND;
// Counted in frames, like the limits around it, so the speed of the machine does not change an
// outcome.
constexpr int LONGEST_STANDSTILL = 4 * MINUTE;  // Without a point, a cell or a wave.
constexpr int LONGEST_LEVEL = 20 * MINUTE;
constexpr int CURTAIN = 3 * STEPS_PER_SECOND;  // The end card is left to come up.
constexpr int USUAL_STARS = 3;

struct Hoard {
  World world;
  int level;
  Drop item;
};
constexpr std::array SPECIAL_ITEMS{Hoard{World::Tetris, 3, Drop::survivalModeUnlocked},
                                   Hoard{World::WonderBoy, 4, Drop::charge1Unlocked},
                                   Hoard{World::SnowBros, 4, Drop::charge2Unlocked}};

// Any difference in this tuple counts as progress and restarts the standstill count in play().
auto progressOf(const GameState& level) {
  return std::tuple(level.currentLevelData.getScore(0), level.nCamada, level.nCels, level.state);
}

}  // namespace

void reachLevel(Driver& session, World world, int level, Difficulty difficulty) {
  QuickStart::startUp();
  GameData& data = GameData::getInstance();
  for (const World earlier : STORY_WORLDS) {
    // Relies on STORY_WORLDS being in ascending order: the first world that is not earlier ends
    // the loop.
    if (earlier >= world) break;
    data.raiseWorld(earlier, USUAL_STARS, 1);
    // World number 0 unlocks power-up 1, number 1 unlocks 2, and so on; the cap keeps later worlds
    // on the last free one.
    data.unlockPowerUp(
        static_cast<PowerUpId>(std::min(numberOf(earlier) + 1, Constants::CANT_POWERUPS_FREE - 1)));
    data.levelSelectionUnlocked = true;
  }
  for (int number = 1; number <= level; ++number) data.unlockLevel(world, number, false);
  for (const Hoard& hoard : SPECIAL_ITEMS) {
    // Pairs compare by world first, then by level. A trial of Tetris 3 leaves survivalModeUnlocked
    // as it is, while Tetris 4 or any later world sets it.
    if (std::pair(hoard.world, hoard.level) < std::pair(world, level)) savedFlagOf(hoard.item) = true;
  }
  if (difficulty == Difficulty::hardcore) data.hardcoreModeUnlocked = true;
  data.difficulty = difficulty;
  world == World::Survival ? session.survival() : session.level(world, level);
}

TrialResult play(Session& session, const Trial& trial,
                 const std::function<void(const TrialResult&)>& onFrame) {
  reachLevel(session, trial.world, trial.level, trial.difficulty);
  session.bot(trial.bot);
  const GameState& level = session.screen<GameState>();
  // The outcome stays at its default, crash, until endWith() sets it. What `onFrame` hears is
  // therefore already right if the process dies in the next frame.
  TrialResult result;
  const auto runFrame = [&] {
    session.frames(1);
    ++result.frames;
    result.hits = session.autopilot()->hits();
    if (onFrame) onFrame(result);
  };
  const auto endWith = [&](Outcome outcome) {
    result.outcome = outcome;
    return result;
  };

  auto progress = progressOf(level);
  for (int standstill = 0; !level.popUpEnd->visible; ++standstill) {
    // The level is lost and paused, and the bot is not waiting to be revived. The end card does
    // not show in this state, so without this test the loop would run on to the standstill limit
    // and report stuck.
    const bool offerUnanswered =
        level.state == LevelState::lose && level.gamePaused && !session.autopilot()->awaitsRevival();
    if (offerUnanswered) return endWith(Outcome::lose);
    // Compares the standing before the last frame with the present one and stores the present one
    // in the same step. No frame runs between the two calls of progressOf(), so they agree.
    if (std::exchange(progress, progressOf(level)) != progressOf(level)) standstill = 0;
    // The second limit catches a level that keeps making progress but never ends.
    if (standstill > LONGEST_STANDSTILL || result.frames > LONGEST_LEVEL) return endWith(Outcome::stuck);
    runFrame();
  }

  // Settled before the curtain, so nothing in those last frames can change it. They bypass
  // runFrame() and are neither counted in the result nor told to `onFrame`.
  const Outcome outcome = level.state == LevelState::lose ? Outcome::lose : Outcome::win;
  session.bot(BotMode::off);
  session.frames(CURTAIN);
  return endWith(outcome);
}

// Doubled braces are how fmt writes a single one.
std::string report(const Trial& trial, const TrialResult& result) {
  return fmt::format(
      R"({{"world":"{}","level":{},"difficulty":"{}","seed":{},"outcome":"{}","frames":{},"hits":{}}})",
      trial.world, trial.level, trial.difficulty, trial.seed, result.outcome, result.frames, result.hits);
}

// A field added to Trial that affects play belongs here too, or the replay will differ from the
// trial.
std::string replayCommand(const Trial& trial) {
  return fmt::format("replay --world {} --level {} --difficulty {} --seed {} --bot {}", trial.world,
                     trial.level, trial.difficulty, trial.seed, trial.bot);
}

std::string describeLevel(const Session& session) {
  const GameState& level = session.screen<GameState>();
  const Tobrino& hero = level.hero();
  std::string text = fmt::format(
      "  level {}, wave {} of {}, cells {} of {}, paused {}, paralysed {}, dialogue {}; hero {}, controls "
      "{}\n",
      level.state, level.nCamada, level.cantCamadas, level.nCels, level.cantCels, level.gamePaused,
      level.gameParalyzed, level.chatAwaitsTap(), hero.state, hero.controlsEnabled);
  for (const SeenObject& object : objectsInPlay(session.app())) {
    // Platforms are left out to keep the list short enough to read.
    if (object.className.starts_with("Platform_")) continue;
    text += fmt::format("  {} at {:.0f} {:.0f} {}\n", object.className, object.position.x, object.position.y,
                        object.animation);
  }
  return text;
}

}  // namespace drive
