/*
 * Reads the command line, checks that the data folder exists, then builds the machine, the game on
 * top of it, and runs the main loop. A standard exception that gets this far is logged and ends
 * the program with a failure code.
 */
#include "game/Main.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "embedded/Embedded.h"
#include "engine/MainLoop.h"
#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/sdl/SdlPlatform.h"

int main(int argc, char** argv) try {
  platform::SdlOptions options;
  const auto setWindow = [&options](const std::string& size) {
    options.window = platform::ScreenSize::parse(size);
    if (!options.window) throw CLI::ValidationError("--window", "expected a size such as 1280x720");
  };

  CLI::App commandLine("Tobrino: shoot the cells before they bounce on you.", "tobrino");
  commandLine.add_option_function<std::string>("--window", setWindow, "Play in a window of this size")
      ->type_name("WxH");
  commandLine.add_option("--data-dir", options.dataFolder, "Keep the saved data here")->type_name("FOLDER");
  commandLine.set_version_flag("--version", "Tobrino " TOBRINO_VERSION);
  // This macro returns from main by itself, after a bad option as well as after --help or
  // --version, so no window is opened then.
  CLI11_PARSE(commandLine, argc, argv);

  const auto assets = platform::Platform::dataFolder();
  if (!std::filesystem::is_directory(assets))
    throw platform::StartupError("the game's files are missing: " + assets.string());

  options.icon = embedded::find("tobrino_icon.png");
  platform::SdlPlatform machine(options);
  // Declared after the machine that it uses, so that it is destroyed first.
  game::Main game(machine, std::random_device()());
  engine::runMainLoop(game);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  platform::logLine(error.what());
  return EXIT_FAILURE;
}
