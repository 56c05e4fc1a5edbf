#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "bake/core/Files.h"
#include "bake/core/Tool.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Sox.h"
#include "platform/Platform.h"

// What the game ships, as the player's loudspeaker gets it: after the Vorbis codec.
namespace bake {
namespace {

constexpr int CHANNELS = 2;

Audio decode(const fs::path& ogg) {
  const TemporaryFolder scratch;
  runTool({ogg}, {"sox", "-D", "-V1", ogg, "-t", "f32", "-r", std::to_string(SAMPLE_RATE), "-c",
                  std::to_string(CHANNELS), scratch / "out"});
  return readSamples(scratch / "out", CHANNELS);
}

/// How far a loop jumps where its end meets its start, against the mean step of the frames on either
/// side: about 1 for a seamless loop, tens for a click.
double seamJump(const Audio& loop) {
  constexpr std::size_t AROUND = 64;
  const auto frame = [&](std::size_t i) { return std::span(loop.samples).subspan(i * CHANNELS, CHANNELS); };
  const auto step = [&](std::size_t from, std::size_t to) {
    double most = 0;
    for (int c = 0; c < CHANNELS; ++c) most = std::max<double>(most, std::abs(frame(to)[c] - frame(from)[c]));
    return most;
  };
  const std::size_t frames = loop.frames();
  double steps = 0;
  for (std::size_t i = 0; i < AROUND; ++i) steps += step(i, i + 1) + step(frames - 2 - i, frames - 1 - i);
  return step(frames - 1, 0) / std::max(steps / (2 * AROUND), 1e-6);
}

std::vector<fs::path> bakedSounds(const char* folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(platform::Platform::appFolder() / folder))
    if (entry.path().extension() == ".ogg") files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

bool loops(const fs::path& file, const std::vector<Recipe>& recipes) {
  const std::string name = file.stem().string();
  if (name.starts_with("music_")) return true;
  return std::ranges::any_of(recipes,
                             [&](const Recipe& recipe) { return recipe.name == name && recipe.loopSeconds; });
}

/// The embedded sounds (the music and a few loops), then the effects that are loaded.
class BakedSoundTest : public testing::TestWithParam<const char*> {};

TEST_P(BakedSoundTest, NoSoundClipsAndEveryLoopIsSeamless) {
  const std::vector<Recipe> recipes = readRecipes(fs::path(SOURCE_ASSETS) / "effects");
  const std::vector<fs::path> files = bakedSounds(GetParam());
  ASSERT_GT(files.size(), 10);
  int seams = 0;
  for (const fs::path& file : files) {
    const Audio audio = decode(file);
    EXPECT_LT(audio.peak(), decibelsToGain(-1)) << file.filename();
    if (loops(file, recipes)) {
      ++seams;
      EXPECT_LT(seamJump(audio), 6) << file.filename();
    }
  }
  EXPECT_GT(seams, 3);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BakedSoundTest, testing::Values("embedded", "data_mobile/audio"));

TEST(BakedSoundSeamTest, ASeamCutAcrossAWaveIsAClick) {
  Audio tone{.channels = CHANNELS};
  for (std::size_t i = 0; i < framesIn(0.5); ++i) {
    const auto sample =
        static_cast<float>(0.5 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / SAMPLE_RATE));
    tone.samples.insert(tone.samples.end(), CHANNELS, sample);
  }
  // 0.5 s holds 220 whole waves, so the end meets the start; a quarter of a wave less does not.
  EXPECT_LT(seamJump(tone), 2);
  tone.resize(0.5 - 0.25 / 440);
  EXPECT_GT(seamJump(tone), 20);
}

}  // namespace
}  // namespace bake
