// tobrino-bake: turns the text sources in assets/ into the data that the game loads.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/config/ConfigJobs.h"
#include "bake/core/Baker.h"
#include "bake/text/TextJobs.h"

namespace {

struct Options {
  std::string assets = "assets";
  std::string output = "build/release";
  std::string cache = bake::Cache::defaultFolder();
};

void bakeAll(const Options& options) {
  bake::Baker baker(options.output, bake::Cache(options.cache));
  baker.add(bake::configJobs(options.assets), CORE_CODE CONFIG_CODE);
  baker.add(bake::textJobs(options.assets), CORE_CODE TEXT_CODE);
  if (const std::size_t files = baker.run(); files > 0) fmt::print("Baked {} files\n", files);
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  CLI::App app("Turns the text sources in assets/ into the data that the game loads.");
  app.fallthrough()->option_defaults()->always_capture_default();
  app.add_option("--assets", options.assets, "The sources")->check(CLI::ExistingDirectory);
  app.add_option("--output", options.output, "Where data_mobile/ and embedded/ go");
  app.add_option("--cache", options.cache, "Where results are kept")->envname("TOBRINO_BAKE_CACHE");
  CLI11_PARSE(app, argc, argv);

  if (app.get_subcommands().empty()) bakeAll(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
