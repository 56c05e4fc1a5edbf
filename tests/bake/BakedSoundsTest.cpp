// What the game ships, as the player's loudspeaker gets it after the Vorbis codec: every sound is heard, none
// clips or is a copy of another, and every loop meets its own start without a click.
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <span>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "bake/core/Files.h"
#include "bake/core/Parallel.h"
#include "bake/core/Tool.h"
#include "bake/sound/Meter.h"
#include "bake/sound/Music.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Sox.h"

namespace bake {
namespace {

constexpr int CHANNELS = 2;
// 10 dB below the quietest sound that we mean to be heard, the faint glitches of the screen.
const double QUIETEST_PEAK = std::pow(10, -30 / 20.0);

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

std::vector<Recipe> recipes() { return readRecipes(fs::path(SOURCE_FOLDER) / "assets/effects"); }

bool loops(const fs::path& file, const std::vector<Recipe>& recipes) {
  const std::string name = file.stem().string();
  if (name.starts_with("music_")) return true;
  return std::ranges::any_of(recipes,
                             [&](const Recipe& recipe) { return recipe.name == name && recipe.loopSeconds; });
}

// The effects, the music, then the few loops that are embedded.
struct Shipped {
  std::vector<fs::path> files;
  std::vector<Audio> sounds;
};

const Shipped& shipped() {
  static const Shipped all = [] {
    Shipped found;
    for (const char* folder : {"data_mobile/audio", "data_mobile/music", "embedded"}) {
      for (const auto& entry : fs::directory_iterator(fs::path(BUILD_FOLDER) / folder)) {
        if (entry.path().extension() == ".ogg") found.files.push_back(entry.path());
      }
    }
    std::ranges::sort(found.files);
    found.sounds.resize(found.files.size());
    parallelFor(found.files.size(), [&](std::size_t i) { found.sounds[i] = decode(found.files[i]); });
    return found;
  }();
  return all;
}

TEST(BakedSounds, EverySoundIsHeardAndNoneIsACopyOfAnother) {
  const auto& [files, sounds] = shipped();
  ASSERT_GT(files.size(), 200U);
  std::map<std::size_t, fs::path> heard;
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_GT(sounds[i].peak(), QUIETEST_PEAK) << files[i].filename();
    const std::string_view bytes(reinterpret_cast<const char*>(sounds[i].samples.data()),
                                 sounds[i].samples.size() * sizeof(float));
    const auto [first, isNew] = heard.emplace(std::hash<std::string_view>{}(bytes), files[i]);
    EXPECT_TRUE(isNew) << files[i].filename() << " sounds the same as " << first->second.filename();
  }
}

TEST(BakedSounds, NoSoundClipsAndEveryLoopIsSeamless) {
  const auto& [files, sounds] = shipped();
  const std::vector<Recipe> made = recipes();
  int seams = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    EXPECT_LT(sounds[i].peak(), decibelsToGain(-1)) << files[i].filename();
    EXPECT_LT(truePeakDecibels(sounds[i]), -0.5) << files[i].filename();
    if (loops(files[i], made)) {
      ++seams;
      EXPECT_LT(seamJump(sounds[i]), 6) << files[i].filename();
    }
  }
  EXPECT_GT(seams, 3);
}

TEST(BakedSounds, EveryEffectIsAsLoudAsItsRoleAsTheGamePlaysIt) {
  const auto& [files, sounds] = shipped();
  int measured = 0;
  for (const Recipe& recipe : recipes()) {
    EXPECT_THAT(recipe.role, testing::StartsWith("$")) << recipe.name << " has no role";
    const auto file =
        std::ranges::find(files, recipe.name, [](const fs::path& path) { return path.stem().string(); });
    ASSERT_NE(file, files.end()) << recipe.name;
    // Effects are mono, and heard in both channels: 3 LU more than one of them.
    const double heard = integratedLoudness(sounds[file - files.begin()]) - 10 * std::log10(CHANNELS);
    EXPECT_NEAR(heard + 20 * std::log10(recipe.playedVolume), recipe.decibels, 1) << recipe.name;
    ++measured;
  }
  EXPECT_GT(measured, 200);
}

TEST(BakedSounds, EveryTrackPlaysTwoMinutesBeforeItRepeatsAsLoudAsTheOthersAndStaysSmall) {
  const auto& [files, sounds] = shipped();
  int tracks = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!files[i].stem().string().starts_with("music_")) continue;
    ++tracks;
    EXPECT_GE(sounds[i].frames(), framesIn(120)) << files[i].filename();
    EXPECT_NEAR(integratedLoudness(sounds[i]), MUSIC_LUFS, 0.5) << files[i].filename();
    // The web build downloads them.
    EXPECT_LT(fs::file_size(files[i]), 2'000'000U) << files[i].filename();
  }
  EXPECT_EQ(tracks, 12);
}

TEST(BakedSounds, ASeamCutAcrossAWaveIsAClick) {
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

// A bare tone sounds like a test signal. An effect has a body and a texture, noise or a sampled instrument
// loud enough to hear, and something that moves: a slide, a sweep, a vibrato or a run of starts.
TEST(BakedSounds, EveryEffectIsLayeredWithATextureAndMoves) {
  constexpr double QUIETEST_TEXTURE = -12;
  static const std::regex SLIDE(R"(\d+/\d+)");
  for (const Recipe& recipe : recipes()) {
    bool texture = false;
    bool moves = false;
    for (const Layer& layer : recipe.layers) {
      const std::string& source = layer.source[0];
      const bool sampled = source == "play" || source == "drums";
      texture |= sampled || (source.ends_with("noise") && layer.decibels >= QUIETEST_TEXTURE);
      moves |=
          sampled || layer.starts.size() > 1 ||
          std::ranges::any_of(layer.source,
                              [](const std::string& word) { return std::regex_match(word, SLIDE); }) ||
          std::ranges::any_of(layer.stages, [](const std::string& stage) {
            return stage.starts_with("sweep") || stage.starts_with("wobble") || stage.starts_with("bend");
          });
    }
    EXPECT_GE(recipe.layers.size(), 2U) << recipe.name;
    EXPECT_TRUE(texture) << recipe.name << " has no noise or instrument to give it a texture";
    EXPECT_TRUE(moves) << recipe.name << " stands still";
  }
}

TEST(BakedSounds, NoTwoRecipesPlayTheSameSound) {
  std::map<std::string, std::string> made;
  for (const Recipe& recipe : recipes()) {
    const auto [first, isNew] = made.emplace(sound(recipe), recipe.name);
    EXPECT_TRUE(isNew) << recipe.name << " is made as " << first->second << " is";
  }
  EXPECT_GT(made.size(), 150U);
}

}  // namespace
}  // namespace bake
