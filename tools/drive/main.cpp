/*
 * Turns a command line into one of several ways to drive the game: a named subcommand, or a script
 * read from standard input when none is named. The options write straight into one Settings object
 * through references, so parsing has to finish before run reads it. Results and caught exceptions
 * both go to standard output, and success or failure goes into the exit code.
 */
#include <cstdlib>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "drive/Bench.h"
#include "drive/Replay.h"
#include "drive/Script.h"
#include "drive/Soak.h"
#include "drive/Sweep.h"

namespace {

using namespace drive;

// The initial values double as the defaults that capture_default_str puts in the help, so they
// must be in place before the options are added.
struct Settings {
  platform::HeadlessOptions machine;
  std::uint64_t seed = 1;
  SweepPlan plan;
  // hardware_concurrency may return 0 when the count is unknown; the maximum keeps at least one
  // job.
  int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
  Trial trial;
  Album album;
  BenchPlan bench;
  int frames = 100'000;
  int drawEvery = 0;
  int minutes = 60;
  int changes = 100;
};

// An option whose value is one of a closed set of words.
template <game::Word E, class Variable>
CLI::Option* addWord(CLI::App& command, const std::string& name, Variable& variable,
                     const std::string& help) {
  // IsMember tests the word before the callback runs, so fromText is dereferenced only for a word
  // from this list. The callback holds a reference to the variable, which must outlive parsing.
  // The option is returned so that a caller can add further checks.
  const auto words = wordsOf(E{});
  return command
      .add_option_function<std::string>(
          name, [&variable](const std::string& text) { variable = *game::fromText<E>(text); }, help)
      ->check(CLI::IsMember(std::vector<std::string>(words.begin(), words.end())));
}

void addMachineOptions(CLI::App& command, Settings& settings) {
  // Throwing a ValidationError makes a malformed size end like any other parse error, with CLI11's
  // message and exit code.
  const auto setSize = [&settings](const std::string& text) {
    const auto size = platform::ScreenSize::parse(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    settings.machine.size = *size;
  };
  command.add_option("--seed", settings.seed, "Seed of the game's chance")->capture_default_str();
  command.add_option_function<std::string>("--size", setSize, "Size of the screen")->type_name("WxH");
  command.add_option("--lang", settings.machine.language, "Language of the device")->capture_default_str();
  // The exclamation mark makes the flag store false, so giving --no-services clears hasServices.
  command.add_flag("!--no-services", settings.machine.hasServices, "A device without the platform services");
  command.add_flag("--window", settings.machine.shown, "Draw in a window on the display, without vsync");
  command.add_option("--data-dir", settings.machine.dataFolder, "Folder of the saved data")
      ->type_name("FOLDER");
  command
      .add_option("--sound-log", settings.machine.soundLog, "Write what the loudspeaker is told to this file")
      ->type_name("FILE");
}

// A template, because a sweep's plan and a single trial are different types that share these four
// member names.
template <class Choice>
void addLevelOptions(CLI::App& command, Choice& choice) {
  addWord<game::World>(command, "--world", choice.world, "World");
  command.add_option("--level", choice.level, "Level, from 1");
  addWord<game::Difficulty>(command, "--difficulty", choice.difficulty, "Difficulty");
  // The negated check refuses "off", although addWord accepts it as a BotMode word.
  addWord<BotMode>(command, "--bot", choice.bot, "Help for the bot; undying unless given")
      ->check(!CLI::IsMember({"off"}));
}

void addSubcommands(CLI::App& commandLine, Settings& settings) {
  CLI::App& sweep =
      *commandLine.add_subcommand("sweep", "Lets the bot play levels: all, unless narrowed down");
  addLevelOptions(sweep, settings.plan);
  sweep.add_option("--seeds", settings.plan.seeds, "Runs of each level")->check(CLI::PositiveNumber);
  sweep.add_option("--first-seed", settings.plan.firstSeed, "Seed of the first of them");
  sweep.add_option("--jobs", settings.jobs, "Runs at a time")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();

  CLI::App& replay =
      *commandLine.add_subcommand("replay", "Plays one run of a sweep again, and takes pictures");
  addLevelOptions(replay, settings.trial);
  // The comma delimiter splits one argument, so 100,250 gives two frames.
  replay.add_option("--shots", settings.album.frames, "Frames to take pictures of: 100,250")->delimiter(',');
  replay.add_option("--every", settings.album.every, "Frames between two pictures");
  replay.add_option("--out", settings.album.folder, "Folder of the pictures")->type_name("FOLDER");

  CLI::App& bench = *commandLine.add_subcommand("bench", "Measures a scene against a bare window");
  addWord<BenchScene>(bench, "--scene", settings.bench.scene, "What is drawn; play unless given");
  bench.add_option("--cells", settings.bench.cells, "Cells kept in the arena in play")->capture_default_str();
  addWord<game::World>(bench, "--world", settings.bench.world,
                       "World of play and popup; DonkeyKong unless given");
  bench.add_option("--level", settings.bench.level, "Level of play and popup")->capture_default_str();

  CLI::App& monkey = *commandLine.add_subcommand("monkey", "Gives random input on every screen");
  monkey.add_option("--frames", settings.frames, "Length of the run")->capture_default_str();
  monkey.add_option("--draw-every", settings.drawEvery, "Frames between two that are drawn");

  CLI::App& survive =
      *commandLine.add_subcommand("survive", "Lets the undying bot play Survival, and watches the memory");
  survive.add_option("--minutes", settings.minutes, "Length of the run")->capture_default_str();
  // Shares the trial's difficulty with replay; they can't clash, since at most one subcommand is
  // accepted.
  addWord<game::Difficulty>(survive, "--difficulty", settings.trial.difficulty, "Difficulty");

  CLI::App& levels =
      *commandLine.add_subcommand("levels", "Changes level again and again, and watches the memory");
  levels.add_option("--changes", settings.changes, "Levels to start")->capture_default_str();
}

// Only a sweep and a script can report failure through the result; the other modes return true
// unless they throw.
bool run(const CLI::App& commandLine, Settings& settings) {
  if (commandLine.got_subcommand("sweep")) return sweep(trialsOf(settings.plan), settings.jobs, std::cout);

  if (commandLine.got_subcommand("replay")) {
    // The trial has its own seed, filled here from the common option: replay --seed 7 plays the
    // trial with seed 7.
    settings.trial.seed = settings.seed;
    replay(settings.machine, settings.trial, settings.album, std::cout);
  } else if (commandLine.got_subcommand("bench")) {
    bench(settings.machine, settings.bench, std::cout);
  } else if (commandLine.got_subcommand("monkey")) {
    runMonkey(settings.machine, settings.seed, settings.frames, settings.drawEvery, std::cout);
  } else if (commandLine.got_subcommand("levels")) {
    changeLevels(settings.machine, settings.seed, settings.changes, std::cout);
  } else if (commandLine.got_subcommand("survive")) {
    survive(settings.machine, settings.seed, settings.trial.difficulty, settings.minutes, std::cout);
  } else {
    // Only a script plays on the user's own save.
    const char* data = std::getenv("XDG_DATA_HOME");
    // An explicit --data-dir wins, and an unset or empty variable leaves the folder empty. With
    // XDG_DATA_HOME=/data the folder becomes /data/tobrino.
    if (settings.machine.dataFolder.empty() && data && *data)
      settings.machine.dataFolder = std::filesystem::path(data) / "tobrino";
    return runScript(settings.machine, settings.seed, std::cin, std::cout);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) try {
  Settings settings;
  CLI::App commandLine("Plays Tobrino without a window, by a script on standard input.", "tobrino-drive");
  // Subcommands inherit fallthrough when they are created, so this comes before addSubcommands. It
  // lets the common options follow a subcommand's name.
  commandLine.fallthrough()->require_subcommand(0, 1);
  addMachineOptions(commandLine, settings);
  addSubcommands(commandLine, settings);
  // On a parse error or a request for help, the macro prints the message and returns from main, so
  // run never starts.
  CLI11_PARSE(commandLine, argc, argv);

  return run(commandLine, settings) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  writeError(std::cout, error);
  return EXIT_FAILURE;
}
