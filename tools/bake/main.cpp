// tobrino-bake: turns the text sources in assets/ into the data that the game loads.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/config/ConfigJobs.h"
#include "bake/core/Baker.h"
#include "bake/listen/Listen.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/pictures/Preview.h"
#include "bake/sound/SoundJobs.h"
#include "bake/text/TextJobs.h"

namespace {

// The defaults apply when no option is given. The commands' callbacks read this object by
// reference, so it has to live until parsing ends.
struct Options {
  std::string assets = "assets";
  std::string output = "build/release";
  std::string cache = bake::Cache::defaultFolder();
};

// Each group of jobs is added with CORE_CODE and the group's own macro as one argument. A new
// group needs both as well. Nothing is printed when the run reports no files.
void bakeAll(const Options& options) {
  bake::Baker baker(options.output, bake::Cache(options.cache));
  baker.add(bake::soundJobs(options.assets), CORE_CODE SOUND_CODE);
  baker.add(bake::configJobs(options.assets), CORE_CODE CONFIG_CODE);
  baker.add(bake::pictureJobs(options.assets, bake::Cache(options.cache)), CORE_CODE PICTURES_CODE);
  baker.add(bake::textJobs(options.assets), CORE_CODE TEXT_CODE);
  if (const std::size_t files = baker.run(); files > 0) fmt::print("Baked {} files\n", files);
}

// Binds the command's options straight to the fields of `sheet`. The lambda captures references to
// the caller's objects, so it stays valid after this function returns, as long as those objects
// live.
void addPreviewCommand(CLI::App& app, const Options& options, bake::PreviewOptions& sheet) {
  auto* command = app.add_subcommand("preview", "Draws a contact sheet of pictures and clips");
  command->add_option("subjects", sheet.subjects, "Files, folders or atlases, and patterns of names")
      ->required();
  command->add_option("-o", sheet.output, "The PNG file to write");
  command->add_option("--zoom", sheet.zoom, "Pixels to a unit; 0 for each picture's own")
      ->check(CLI::Range(0., 32.));
  command->add_option("--background", sheet.background, "A colour");
  command->add_option("--skin", sheet.skin, "A pyjama");
  command->add_option("--frames", sheet.frames, "The most frames shown of a clip")
      ->check(CLI::PositiveNumber);
  command->add_option("--width", sheet.width, "Of the sheet, in pixels")->check(CLI::PositiveNumber);
  command->add_flag("--trim", sheet.trim, "Crops the empty margins");
  // Runs during parsing, once the options are filled in, so it sees the final `--assets` and
  // `--cache`.
  command->callback(
      [&] { fmt::print("{}\n", bake::preview(options.assets, sheet, bake::Cache(options.cache))); });
}

// Registers two commands that bake nothing. `files` and `mix` belong to the caller for the same
// reason as the preview's `sheet`.
void addListenCommands(CLI::App& app, std::vector<std::string>& files, bake::MixOptions& mix) {
  auto* measure = app.add_subcommand("measure", "Prints the loudness, peaks and spectrum of sound files");
  measure->add_option("files", files, "Sound files")->required()->check(CLI::ExistingFile);
  // The braces build a vector of paths from the strings that the parser filled in.
  measure->callback([&] { fmt::print("{}", bake::measureSounds({files.begin(), files.end()})); });

  auto* command =
      app.add_subcommand("mix", "Mixes a sound log of the driver from the baked sounds, and measures it");
  command->add_option("log", mix.log, "The sound log")->required()->check(CLI::ExistingFile);
  command->add_option("--built", mix.built, "Where the sounds were baked")->check(CLI::ExistingDirectory);
  command->add_option("-o", mix.output, "A sound file to write the mix to");
  command->add_option("--effects", mix.effectDecibels, "Decibels added to every effect");
  // The exclamation mark makes this a negative flag: giving `--bare` sets `limited` to false.
  command->add_flag("!--bare", mix.limited, "Sums the voices without the loudspeaker's limiter");
  command->callback([&] { fmt::print("{}\n", bake::describeMix(bake::mixSoundLog(mix))); });
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App app("Turns the text sources in assets/ into the data that the game loads.");
  // Must come before the subcommands are added, as they inherit these settings when created.
  // Falling through lets the main options also stand after a command's name, and capturing
  // defaults shows them in the help text.
  app.fallthrough()->option_defaults()->always_capture_default();
  app.add_option("--assets", options.assets, "The sources")->check(CLI::ExistingDirectory);
  app.add_option("--output", options.output, "Where data_mobile/ and embedded/ go");
  // The environment variable counts only when the option is not on the command line.
  app.add_option("--cache", options.cache, "Where results are kept")->envname("TOBRINO_BAKE_CACHE");
  bake::PreviewOptions sheet;
  addPreviewCommand(app, options, sheet);
  std::vector<std::string> files;
  bake::MixOptions mix{.built = options.output};
  addListenCommands(app, files, mix);
  // The macro returns from `main` after a usage error or a request for help. The chosen command's
  // callback also runs in here, and an `Error` that it throws passes on to the handler below.
  CLI11_PARSE(app, argc, argv);

  // A command has already done its work by now, so baking is only for a call without one.
  if (app.get_subcommands().empty()) bakeAll(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
