/*
 * Runs every trial in a forked child and collects the results through memory that both processes
 * map. sweep() keeps up to `jobs` children going, waits for whichever ends first, lets judgeExit()
 * overrule the result of a child that ended badly, and prints the reports in the order of the
 * trials. trialsOf() makes the list beforehand, and the sessions it opens through playableWorlds()
 * and levelsInGame() are closed again when it returns.
 */
#include "drive/Sweep.h"

#include <csignal>
#include <cstring>
#include <iostream>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Session.h"
#include "game/Levels/Levels.h"
#include "game/States/QuickStart.h"

namespace drive {
namespace {

constexpr rlim_t MOST_CPU_SECONDS = 600;  // For a frame that never ends.

// Memory that the children write and the parent reads, so that even a crash leaves its frame behind.
class SharedResults {
 public:
  // Must be built before the first fork, since the children inherit the mapping. Each result
  // starts with its default outcome, crash, so a child that dies before its first frame already
  // reads as crashed at frame 0. A count of zero throws, because mmap refuses an empty length.
  explicit SharedResults(std::size_t count) {
    void* memory =
        mmap(nullptr, count * sizeof(TrialResult), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Error("no memory for the results");
    results_ = {static_cast<TrialResult*>(memory), count};
    std::uninitialized_value_construct(results_.begin(), results_.end());
  }
  SharedResults(const SharedResults&) = delete;
  SharedResults& operator=(const SharedResults&) = delete;
  ~SharedResults() { munmap(results_.data(), results_.size_bytes()); }

  TrialResult& operator[](std::size_t index) { return results_[index]; }

 private:
  std::span<TrialResult> results_;
};

void complain(const Trial& trial, const TrialResult& result, std::string_view details) {
  std::cerr << fmt::format("{} at frame {}: {}\n{}", result.outcome, result.frames, replayCommand(trial),
                           details);
}

// The callback copies the standing into shared memory after each frame, so the frame count
// outlives an exception or a signal. An exception ends here and the child still exits with 0,
// which keeps judgeExit() from complaining a second time.
void playHere(const Trial& trial, TrialResult& result) try {
  Session session({}, trial.seed);
  result = play(session, trial, [&result](const TrialResult& soFar) { result = soFar; });
  if (result.outcome == Outcome::stuck) complain(trial, result, describeLevel(session));
} catch (const std::exception& error) {
  result.outcome = Outcome::crash;
  complain(trial, result, fmt::format("  {}\n", error.what()));
}

pid_t startChild(const Trial& trial, TrialResult& result) {
  // Output still in the C buffers would be copied into the child and written twice, once by each
  // process.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw Error("cannot start a process");
  if (child > 0) return child;

  // Counts processor time, not time on the clock. The soft limit sends SIGXCPU, which judgeExit()
  // takes for stuck; the hard limit a second later kills.
  const rlimit limit{MOST_CPU_SECONDS, MOST_CPU_SECONDS + 1};
  setrlimit(RLIMIT_CPU, &limit);
  playHere(trial, result);
  // The child must end here: if it returned, it would carry on with the loop in sweep() as a
  // second parent.
  std::exit(EXIT_SUCCESS);  // Not _exit: the leak checker runs at exit.
}

// Status 0 leaves the child's own verdict alone, even a crash. Anything else replaces it, so a
// trial that was won but exits with another code counts as a crash.
void judgeExit(int status, const Trial& trial, TrialResult& result) {
  if (status == 0) return;
  const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  result.outcome = signal == SIGXCPU ? Outcome::stuck : Outcome::crash;
  complain(trial, result,
           signal != 0 ? fmt::format("  {}\n", strsignal(signal))
                       : fmt::format("  exit code {}\n", WEXITSTATUS(status)));
}

bool isAcceptable(const Trial& trial, Outcome outcome) {
  return outcome == Outcome::win || (outcome == Outcome::lose && trial.bot == BotMode::fair);
}

bool gameHas(game::World world, int level) try {
  // The order of the handlers matters: out_of_range is itself a std::exception, and the second
  // handler would turn a missing level into a present one.
  return game::createLevel(world, level) != nullptr;
} catch (const std::out_of_range&) {
  return false;
} catch (const std::exception&) {
  return true;  // Its script is there, and has missed the pictures that are not loaded.
}

}  // namespace

// Stops at the first gap: with levels 1, 2 and 4 the answer is 2.
int levelsInGame(game::World world) {
  const Session session;
  game::QuickStart::startUp();
  int levels = 0;
  while (levels < levelsOf(world) && gameHas(world, levels + 1)) ++levels;
  return levels;
}

std::vector<game::World> playableWorlds() {
  const Session session;
  game::QuickStart::startUp();
  std::vector<game::World> worlds;
  std::copy_if(game::STORY_WORLDS.begin(), game::STORY_WORLDS.end(), std::back_inserter(worlds),
               [](game::World world) { return gameHas(world, 1); });
  return worlds;
}

std::vector<Trial> trialsOf(const SweepPlan& plan) {
  std::vector<Trial> trials;
  for (const game::World world : plan.world ? std::vector{*plan.world} : playableWorlds()) {
    for (int level = 1, last = levelsInGame(world); level <= last; ++level) {
      for (const auto difficulty : game::allOf<game::Difficulty>()) {
        // A field left open is compared with the loop's own value and so lets everything pass.
        // With `seeds` 3 and `firstSeed` 10, each level and difficulty that remains gets seeds 10,
        // 11 and 12.
        if (level != plan.level.value_or(level) || difficulty != plan.difficulty.value_or(difficulty))
          continue;
        for (int n = 0; n < plan.seeds; ++n)
          trials.push_back({world, level, difficulty, plan.firstSeed + n, plan.bot});
      }
    }
  }
  if (trials.empty()) throw Error("no such level");
  return trials;
}

bool sweep(const std::vector<Trial>& trials, int jobs, std::ostream& lines) {
  SharedResults results(trials.size());
  std::map<pid_t, std::size_t> running;
  std::vector<bool> done(trials.size());
  bool allWell = true;

  for (std::size_t started = 0, reported = 0; reported < trials.size();) {
    for (; started < trials.size() && std::ssize(running) < jobs; ++started) {
      running[startChild(trials[started], results[started])] = started;
    }

    int status = 0;
    // Taking the entry out makes room for the next child. A failed wait gives -1, which is no key
    // in the map, and so ends in the Error below.
    const auto ended = running.extract(wait(&status));
    if (!ended) throw Error("lost track of a process");
    judgeExit(status, trials[ended.mapped()], results[ended.mapped()]);
    done[ended.mapped()] = true;

    // Holds back results that come early: if trial 1 ends before trial 0, nothing is printed until
    // 0 ends, and then both are. The flush by std::endl also leaves no line in the buffer for the
    // next child to inherit.
    for (; reported < trials.size() && done[reported]; ++reported) {
      lines << report(trials[reported], results[reported]) << std::endl;
      allWell = allWell && isAcceptable(trials[reported], results[reported].outcome);
    }
  }
  return allWell;
}

}  // namespace drive
