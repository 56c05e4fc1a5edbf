#include "bake/sound/Music.h"

#include <algorithm>

#include "bake/core/Files.h"
#include "bake/core/SourceLines.h"
#include "bake/sound/Loudness.h"
#include "bake/sound/Score.h"
#include "bake/sound/Sox.h"
#include "bake/sound/Stages.h"

namespace bake {
namespace {

/// Where the voices are balanced, before the track is brought to its loudness.
constexpr double MUSIC_DECIBELS = -17;
/// Room for echoes and reverberation after the last bar.
constexpr double TAIL_SECONDS = 4;

/// Voices are measured before they are mixed, so the balance does not depend on how loud an instrument
/// happens to be in the sound font.
Audio renderVoice(const Score& score, std::size_t voice, const SourceLine& mix) {
  const Words stages = split(mix.text, '|');
  const Words fields = split(stages[0]);
  if (fields.size() != 4) throw Error(mix.place, "expected `%mix NAME DECIBELS PAN`");

  Audio audio = score.play(voice);
  audio.resize(score.seconds() + TAIL_SECONDS);
  const double pan = parseNumber(mix.place, fields[3]);
  for (std::size_t i = 0; i < audio.samples.size(); ++i) audio.samples[i] *= i % 2 == 0 ? 1 - pan : 1 + pan;
  audio = applyStages(mix.place, std::move(audio), std::span(stages).subspan(1));
  setLoudness(mix.place, audio, MUSIC_DECIBELS + parseNumber(mix.place, fields[2]), Measure::sustained);
  return audio;
}

}  // namespace

Audio renderMusic(const fs::path& file) {
  const Score score({file}, readFile(file));
  std::vector<SourceLine> mixes = readLines(file);
  std::erase_if(mixes, [](const SourceLine& line) { return !line.text.starts_with("%mix "); });
  if (mixes.size() != score.voiceCount()) {
    throw Error(file, fmt::format("has {} voices and {} %mix lines", score.voiceCount(), mixes.size()));
  }

  Audio music{.channels = 2};
  for (std::size_t voice = 0; voice < mixes.size(); ++voice)
    music.add(renderVoice(score, voice, mixes[voice]));
  music.fold(score.seconds());
  setLoudness({file}, music, MUSIC_LUFS, Measure::integrated);
  return music;
}

}  // namespace bake
