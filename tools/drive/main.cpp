#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Script.h"

int main(int argc, char** argv) {
  platform::HeadlessOptions options;
  std::uint64_t seed = 1;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    options.dataFolder = std::filesystem::path(data) / "tobrino";
  }
  const auto setSize = [&options](const std::string& text) {
    const auto size = platform::ScreenSize::parse(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    options.size = *size;
  };

  CLI::App commandLine("Plays Tobrino without a window, by a script on standard input.", "tobrino-drive");
  commandLine.add_option("--seed", seed, "Seed of the game's chance")->capture_default_str();
  commandLine.add_option_function<std::string>("--size", setSize, "Size of the screen")->type_name("WxH");
  commandLine.add_option("--lang", options.language, "Language of the device")->capture_default_str();
  commandLine.add_flag("!--no-services", options.hasServices, "A device without the platform services");
  commandLine.add_option("--data-dir", options.dataFolder, "Folder of the saved data")->type_name("FOLDER");
  CLI11_PARSE(commandLine, argc, argv);

  return drive::runScript(options, seed, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
