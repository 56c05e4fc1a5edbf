/*
 * Plays long automatic runs and checks that worlds can be won, that failures are reported without
 * stopping the rest, that a seed repeats its run, and that random input breaks nothing. Trials
 * describe a run by world, level, difficulty and seed; sweep plays a list of them and writes its
 * lines to a stream, while play runs one in a session that the test can watch.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "drive/Monkey.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "drive/Sweep.h"
#include "game/General/GameData.h"

namespace drive {
namespace {

using game::Difficulty;
using game::World;

struct EveryWorld : testing::TestWithParam<World> {};

TEST_P(EveryWorld, IsWonByTheUndyingBotOnAllDifficulties) {
  // The cases are made from all story worlds, but a build may offer fewer, so a world that isn't
  // playable is skipped and doesn't count as lost.
  if (std::ranges::count(playableWorlds(), GetParam()) == 0) GTEST_SKIP() << "the game has no such world";
  std::ostringstream lines;
  EXPECT_TRUE(sweep(trialsOf({.world = GetParam()}), 1, lines)) << lines.str();
}

INSTANTIATE_TEST_SUITE_P(Sweep, EveryWorld, testing::ValuesIn(game::STORY_WORLDS),
                         [](const auto& test) { return std::string(toText(test.param)); });

TEST(SweepTest, ARunThatFailsIsReportedInItsPlaceAndTheOthersGoOn) {
  std::ostringstream lines;
  EXPECT_FALSE(sweep({{.seed = 5}, {.level = 2}, {.seed = 6}}, 3, lines));
  // The pattern fixes the order of the trials: the crash has to stand between the two wins, and
  // the run after it still has to be won.
  EXPECT_THAT(
      lines.str(),
      testing::MatchesRegex(R"(.*"seed":5,"outcome":"win".*"level":2.*"crash".*"seed":6,"outcome":"win".*)"));
}

// Where everything was in every frame.
std::vector<double> traceOf(const Trial& trial) {
  Session session({}, trial.seed);
  std::vector<double> trace;
  // The callback adds x and y of each object in play, so a trace also differs when objects come in
  // another number or order.
  play(session, trial, [&](const TrialResult&) {
    for (const SeenObject& object : objectsInPlay(session.app()))
      trace.insert(trace.end(), {object.position.x, object.position.y});
  });
  return trace;
}

TEST(SweepTest, TheSameSeedGivesTheSameRunTwice) {
  const auto traceWith = [](std::uint64_t seed) {
    return traceOf({.difficulty = Difficulty::normal, .seed = seed});
  };
  const std::vector<double> first = traceWith(7);
  // Without this check a trace that was empty or took no notice of the seed would pass the next
  // one. It also puts a different run between the two with seed 7, so state left over from it
  // would show.
  EXPECT_TRUE(traceWith(8) != first);
  EXPECT_TRUE(traceWith(7) == first);
}

TEST(SweepTest, ALevelIsReachedWithEarlierRewardsButNotWithItsOwn) {
  Session session;
  reachLevel(session, World::Tetris, 3, Difficulty::easy);
  // The reference stays bound to the one shared instance, so the last check reads what the second
  // reachLevel has set.
  const auto& data = game::GameData::getInstance();
  EXPECT_TRUE(data.isPowerUpUnlocked(game::PowerUpId::wpMini));
  EXPECT_FALSE(data.isPowerUpUnlocked(game::PowerUpId::freeze));
  // Survival mode is still locked on reaching level 3 and open on reaching level 4, so it is a
  // reward of level 3 itself.
  EXPECT_FALSE(data.survivalModeUnlocked);

  reachLevel(session, World::Tetris, 4, Difficulty::easy);
  EXPECT_TRUE(data.survivalModeUnlocked);
}

TEST(MonkeyTest, RandomInputOnManyScreensBreaksNothing) {
  const std::vector<World> worlds = playableWorlds();
  Session session;
  Monkey monkey(session, worlds, 1);
  monkey.run(30'000);
  // More than eight different screens are required, since a monkey stuck on one of them would
  // break nothing either.
  EXPECT_GT(monkey.visits().size(), 8);
}

// The software GL driver holds the work of frames that are drawn and never shown: memory grew with its
// threads, by gigabytes.
TEST(MonkeyTest, ShowsEveryFrameItDraws) {
  constexpr int DRAW_EVERY = 4;
  Session session;
  Monkey monkey(session, {World::Tetris}, 1, DRAW_EVERY);
  monkey.run(400);
  // The division drops the remainder: after 400 frames, one drawing in every 4 makes 100 frames
  // shown.
  EXPECT_EQ(session.machine.framesShown, monkey.frame() / DRAW_EVERY);
}

}  // namespace
}  // namespace drive
