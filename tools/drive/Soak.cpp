/*
 * Drives a session for a long time and prints JSON with the resident memory in each line, so that
 * growth shows from one line to the next. runMonkey gives random input and prints once at the end,
 * survive leaves the game to the undying bot, and changeLevels keeps starting new levels. Each run
 * builds its own session, and failures reach the caller as exceptions.
 */
#include "drive/Soak.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "drive/Autopilot.h"
#include "drive/Bench.h"
#include "drive/Monkey.h"
#include "drive/Report.h"
#include "drive/Session.h"
#include "drive/Sweep.h"
#include "game/States/GameState.h"

namespace drive {
namespace {

// Keeps two decimals: 123.456 becomes 123.46.
double roundedMemory() { return std::round(residentMemory() * 100) / 100; }

}  // namespace

void runMonkey(const platform::HeadlessOptions& options, std::uint64_t seed, int frames, int drawEvery,
               std::ostream& line) {
  const std::vector<game::World> worlds = playableWorlds();
  Session session(options, seed);
  Monkey monkey(session, worlds, seed, drawEvery);
  try {
    monkey.run(frames);
  } catch (const std::exception& error) {
    // Adds the frame and the screen, read from objects that outlive the try block.
    throw Error(fmt::format("at frame {}, on {}: {}", monkey.frame(), session.screenName(), error.what()));
  }
  line << Json{{"seed", seed},
               {"frames", monkey.frame()},
               {"rss_mb", roundedMemory()},
               {"screens", monkey.visits()}}
       << std::endl;
}

void survive(const platform::HeadlessOptions& options, std::uint64_t seed, game::Difficulty difficulty,
             int minutes, std::ostream& lines) {
  Session session(options, seed);
  reachLevel(session, game::World::Survival, 0, difficulty);
  session.bot(BotMode::undying);
  for (int minute = 1; minute <= minutes; ++minute) {
    // A minute of game time, not of real time.
    session.frames(60 * engine::STEPS_PER_SECOND);
    const auto& level = session.screen<game::GameState>();
    if (!level.inPlay()) throw Error(fmt::format("the run ended in minute {}", minute));
    lines << Json{{"minute", minute},
                  {"score", level.currentLevelData.getScore(0)},
                  {"cells", level.liveCells()},
                  {"hits", session.autopilot()->hits()},
                  {"rss_mb", roundedMemory()}}
          << std::endl;
  }
}

void changeLevels(const platform::HeadlessOptions& options, std::uint64_t seed, int changes,
                  std::ostream& lines) {
  constexpr int FRAMES_IN_EACH = 60;
  const std::vector<game::World> worlds = playableWorlds();
  const int round = std::ssize(worlds);
  Session session(options, seed);
  for (int change = 1; change <= changes; ++change) {
    const game::World world = worlds[static_cast<std::size_t>((change - 1) % round)];
    // The world changes every time and the level number once a round. With 3 worlds, change 5
    // takes the second world and 1 + (4 / 3) % levels, its level 2 if it has more than one.
    session.level(world, 1 + ((change - 1) / round) % levelsOf(world));
    session.frames(FRAMES_IN_EACH);
    session.app().render();
    session.machine.endFrame();
    if (change % round == 0 || change == changes) {
      lines << Json{{"changes", change}, {"rss_mb", roundedMemory()}} << std::endl;
    }
  }
}

}  // namespace drive
