// The sounds and their recipes: each is heard, and none is a copy of another.
#include <cmath>
#include <map>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "bake/core/Files.h"
#include "bake/core/Parallel.h"
#include "bake/core/Tool.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Sox.h"

namespace bake {
namespace {

// 10 dB below the quietest sound that we mean to be heard, the faint glitches of the screen.
const double QUIETEST_PEAK = std::pow(10, -30 / 20.0);

std::vector<fs::path> bakedSounds() {
  std::vector<fs::path> files;
  for (const char* folder : {"data_mobile/audio", "embedded"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(BUILD_FOLDER) / folder)) {
      if (entry.path().extension() == ".ogg") files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

TEST(BakedSounds, EverySoundIsHeardAndNoneIsACopyOfAnother) {
  const std::vector<fs::path> files = bakedSounds();
  ASSERT_GT(files.size(), 200U);
  std::vector<Audio> sounds(files.size());
  parallelFor(files.size(), [&](std::size_t i) {
    const TemporaryFolder scratch;
    runTool({files[i]}, {"sox", "-D", "-V1", files[i], "-t", "f32", "-c", "1", scratch / "out"});
    sounds[i] = readSamples(scratch / "out", 1);
  });
  std::map<std::size_t, fs::path> heard;
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_GT(sounds[i].peak(), QUIETEST_PEAK) << files[i].filename();
    const std::string_view bytes(reinterpret_cast<const char*>(sounds[i].samples.data()),
                                 sounds[i].samples.size() * sizeof(float));
    const auto [first, isNew] = heard.emplace(std::hash<std::string_view>{}(bytes), files[i]);
    EXPECT_TRUE(isNew) << files[i].filename() << " sounds the same as " << first->second.filename();
  }
}

// What a recipe plays, whatever its name and loudness.
std::string sound(const Recipe& recipe) {
  std::string played =
      fmt::format("{} | {}\n", recipe.loopSeconds.value_or(0), fmt::join(recipe.stages, " "));
  for (const Layer& layer : recipe.layers) {
    played +=
        fmt::format("{} {} {} {} {} | {}\n", fmt::join(layer.starts, ","), layer.decibels, layer.seconds,
                    layer.envelope, fmt::join(layer.source, " "), fmt::join(layer.stages, " "));
  }
  return played;
}

TEST(BakedSounds, NoTwoRecipesPlayTheSameSound) {
  std::map<std::string, std::string> recipes;
  for (const Recipe& recipe : readRecipes(fs::path(SOURCE_FOLDER) / "assets/effects")) {
    const auto [first, isNew] = recipes.emplace(sound(recipe), recipe.name);
    EXPECT_TRUE(isNew) << recipe.name << " is made as " << first->second << " is";
  }
  EXPECT_GT(recipes.size(), 150U);
}

}  // namespace
}  // namespace bake
