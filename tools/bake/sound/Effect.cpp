#include "bake/sound/Effect.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <span>

#include <fmt/ranges.h>

#include "bake/sound/Loudness.h"
#include "bake/sound/Score.h"
#include "bake/sound/Sox.h"
#include "bake/sound/Stages.h"

namespace bake {
namespace {

/// Room for echoes and reverberation after the last layer.
constexpr double TAIL_SECONDS = 2;
/// No layer starts or stops faster than this, or it would click.
constexpr double EDGE_SECONDS = 0.0015;
/// Below this there is nothing to hear, only an offset that wastes headroom.
constexpr std::string_view RUMBLE_FILTER = "highpass 30";

/// Gain against the share of the layer that has gone by.
const std::map<std::string, double (*)(double)> ENVELOPES{
    {"hit", [](double t) { return std::exp(-3 * t) * (1 - t); }},
    {"fall", [](double t) { return 1 - t; }},
    {"soft", [](double t) { return std::min(t * 6, 1.0) * std::pow(1 - t, 1.5); }},
    {"hold", [](double t) { return std::min((1 - t) * 5, 1.0); }},
    {"rise", [](double t) { return (0.1 + t * t) * std::min((1 - t) * 15, 1.0); }},
    // Two of these half a length apart add up to a constant, which is how a drone loops.
    {"swell", [](double t) { return std::pow(std::sin(std::numbers::pi * t), 2); }},
};

void applyEnvelope(Audio& audio, const Layer& layer) {
  const auto envelope = ENVELOPES.find(layer.envelope);
  if (envelope == ENVELOPES.end())
    throw Error(layer.place, fmt::format("no envelope is called {}", layer.envelope));
  const double frames = audio.frames();
  for (std::size_t i = 0; i < audio.frames(); ++i) {
    const double edge = std::min<double>(i, frames - i) / framesIn(EDGE_SECONDS);
    audio.samples[i] *= envelope->second(i / frames) * std::min(edge, 1.0);
  }
}

/// `play PROGRAM NOTES` or `drums KIT NOTES`, where a note of unit length lasts a twentieth of a second.
Audio playPhrase(const Layer& layer) {
  if (layer.source.size() < 3) throw Error(layer.place, "expected a program number and notes");
  const bool drums = layer.source[0] == "drums";
  const std::string abc = fmt::format(
      "X:1\nM:none\nL:1/32\nQ:1/4=150\n%%propagate-accidentals not\nK:C octave={}\n%%MIDI channel {}\n"
      "%%MIDI program {}\n%%MIDI nobeataccents\n%%MIDI chordattack 0\n{}\n",
      drums ? -2 : 0, drums ? 10 : 1, layer.source[1], fmt::join(std::span(layer.source).subspan(2), " "));
  const Audio stereo = Score(layer.place, abc).play(0);
  Audio mono;
  for (std::size_t i = 0; i < stereo.samples.size(); i += 2) {
    mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
  }
  return mono;
}

Audio renderLayer(const Layer& layer) {
  const bool phrase = layer.source[0] == "play" || layer.source[0] == "drums";
  Audio audio = phrase ? playPhrase(layer) : synthesize(layer.place, layer.seconds, layer.source);
  audio.resize(layer.seconds);
  audio = applyStages(layer.place, std::move(audio), layer.stages);
  applyEnvelope(audio, layer);
  if (audio.peak() == 0) throw Error(layer.place, "makes no sound");
  audio.amplify(decibelsToGain(layer.decibels) / audio.peak());
  return audio;
}

}  // namespace

Audio renderEffect(const Recipe& recipe) {
  Audio effect;
  for (const Layer& layer : recipe.layers) {
    const Audio audio = renderLayer(layer);
    for (const double start : layer.starts) effect.add(audio, start);
  }
  effect.samples.resize(effect.frames() + framesIn(TAIL_SECONDS));
  Words stages = recipe.stages;
  stages.emplace_back(RUMBLE_FILTER);
  effect = applyStages(recipe.place, std::move(effect), stages);

  if (recipe.loopSeconds) {
    effect.fold(*recipe.loopSeconds);
  } else {
    effect.trimTail();
  }
  setLoudness(recipe.place, effect, recipe.decibels - 20 * std::log10(recipe.playedVolume),
              Measure::integrated);
  return effect;
}

}  // namespace bake
