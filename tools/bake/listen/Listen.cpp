/*
 * Measures sounds and rebuilds a mix from a log. Files are decoded in parallel and described as
 * JSON by the same loudness, peak and spectrum helpers that describe the mix. Mixing goes in
 * passes: index the baked files by size, parse the log into orders, decode the clips it names,
 * then replay the orders. The replay renders the voices up to each order's time before it changes
 * a voice.
 */
#include "bake/listen/Listen.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "bake/core/Files.h"
#include "bake/core/Parallel.h"
#include "bake/sound/Meter.h"
#include "bake/sound/Sox.h"
#include "platform/audio/Limiter.h"

namespace bake {
namespace {

/// The mixer scales each voice by a whole number of 128ths, after taking this much off for headroom.
constexpr double VOICE_HEADROOM = 0.8;
constexpr double MIXER_STEPS = 128;

// The floor gives silence a finite -200 dB, since the logarithm of 0 has no finite value to print
// as JSON.
double decibels(double gain) { return 20 * std::log10(std::max(gain, 1e-10)); }

std::string spectrumJson(const Audio& audio) {
  const Spectrum bands = spectrum(audio);
  return fmt::format(
      R"("centroid_hz": {:.0f}, "flatness": {:.3f}, "bands": [{:.2f}, {:.2f}, {:.2f}, {:.2f}, {:.2f}])",
      bands.centroid, bands.flatness, bands.shares[0], bands.shares[1], bands.shares[2], bands.shares[3],
      bands.shares[4]);
}

/// Seconds from the start to the peak, and until the sound has fallen 40 dB under it for good.
std::pair<double, double> envelope(const Audio& audio) {
  std::size_t loudest = 0, last = 0;
  const double peak = audio.peak();
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    const double level = std::abs(audio.samples[i]);
    if (level == peak) loudest = i;
    // A hundredth of the amplitude is 40 dB down. `last` keeps moving, so a quiet gap in the
    // middle does not end the sound.
    if (level > peak / 100) last = i;
  }
  // Samples are interleaved, so the division turns an index into a frame: index 9 of a stereo
  // sound is frame 4.
  return {double(loudest / audio.channels) / SAMPLE_RATE, double(last / audio.channels) / SAMPLE_RATE};
}

// The playing state of one numbered voice. `at` counts frames of the clip, not samples, and `clip`
// points into the map of decoded clips, so it must not outlive that map. A voice without a clip is
// silent.
struct Voice {
  const Audio* clip = nullptr;
  std::size_t at = 0;
  double gain = 0;
  bool loops = false;
  bool paused = false;
  bool music = false;
};

// Rounds as the mixer does: a volume of 0.5 gives 0.5 * 0.8 * 128 = 51.2, so 51 steps, a gain of
// about 0.398.
double mixerGain(double volume) { return std::round(volume * VOICE_HEADROOM * MIXER_STEPS) / MIXER_STEPS; }

}  // namespace

std::string measureSounds(const std::vector<fs::path>& files) {
  // Each index writes only its own line, which needs no lock and keeps the output in the order of
  // `files`.
  std::vector<std::string> lines(files.size());
  parallelFor(files.size(), [&](std::size_t i) {
    const Audio audio = decodeFile(files[i]);
    const auto [attack, length] = envelope(audio);
    lines[i] = fmt::format(
        R"({{"file": "{}", "channels": {}, "seconds": {:.3f}, "lufs": {:.1f}, "momentary_max": {:.1f}, )"
        R"("peak_db": {:.1f}, "true_peak_db": {:.1f}, "attack_s": {:.3f}, "heard_s": {:.3f}, {}}})",
        files[i].stem().string(), audio.channels, double(audio.frames()) / SAMPLE_RATE,
        integratedLoudness(audio), momentaryMaxLoudness(audio), decibels(audio.peak()),
        truePeakDecibels(audio), attack, length, spectrumJson(audio));
  });
  std::string all;
  for (const std::string& line : lines) all += line + '\n';
  return all;
}

Audio mixSoundLog(const MixOptions& options) {
  // The log knows a clip only by its size in bytes. If two files share a size, `emplace` keeps the
  // first one found.
  std::map<std::uintmax_t, fs::path> bySize;
  for (const char* folder : {"data_mobile/audio", "data_mobile/music", "embedded"}) {
    for (const fs::path& file : listFiles(options.built / folder, ".ogg"))
      bySize.emplace(fs::file_size(file), file);
  }
  struct Order {
    double seconds;
    std::string verb;
    int voice;
    std::uintmax_t size = 0;
    double volume = 0;
    bool loops = false;
  };
  std::vector<Order> orders;
  std::map<std::uintmax_t, Audio> clips;
  std::istringstream log(readFile(options.log));
  for (std::string line; std::getline(log, line);) {
    std::istringstream words(line);
    Order order;
    words >> order.seconds >> order.verb >> order.voice;
    if (order.verb == "play") {
      std::string loops;
      words >> order.size >> order.volume >> loops;
      order.loops = loops == "loops";
      if (!bySize.contains(order.size))
        throw Error({options.log}, fmt::format("no sound has {} bytes", order.size));
      // Reserves the entry now, so that the parallel decoding below only assigns to existing
      // entries and never changes the map's structure.
      clips.emplace(order.size, Audio{});
    } else if (order.verb == "volume") {
      words >> order.volume;
    }
    orders.push_back(order);
  }
  std::vector<std::uintmax_t> sizes;
  for (const auto& [size, clip] : clips) sizes.push_back(size);
  parallelFor(sizes.size(), [&](std::size_t i) { clips.at(sizes[i]) = decodeFile(bySize.at(sizes[i])); });

  Audio mix{.channels = 2};
  std::map<int, Voice> voices;
  // Extends the mix to the frame `until` and adds every sounding voice to the new part. The log's
  // times must not run backwards, as a smaller `until` would cut off what is already mixed.
  const auto render = [&](std::size_t until) {
    const std::size_t from = mix.frames();
    mix.samples.resize(until * 2);
    for (auto& [number, voice] : voices) {
      if (!voice.clip || voice.paused) continue;
      const Audio& clip = *voice.clip;
      for (std::size_t frame = from; frame < until; ++frame) {
        // Tested before reading, so a finished clip adds nothing and a looping one goes on from
        // its start within the same stretch.
        if (voice.at >= clip.frames()) {
          if (!voice.loops) break;
          voice.at = 0;
        }
        for (int c = 0; c < 2; ++c) {
          // The remainder picks the source channel: a mono clip feeds its channel 0 to both sides,
          // a stereo one keeps left and right.
          mix.samples[frame * 2 + c] +=
              float(voice.gain * clip.samples[voice.at * clip.channels + c % clip.channels]);
        }
        ++voice.at;
      }
    }
  };
  for (const Order& order : orders) {
    // What came before the order must sound with the old state, so this precedes any change to the
    // voice.
    render(framesIn(order.seconds));
    Voice& voice = voices[order.voice];
    if (order.verb == "play") {
      const bool music = bySize.at(order.size).stem().string().starts_with("music_");
      if (music) {
        // A new piece of music silences any other, whatever its voice number, so two never
        // overlap.
        for (auto& [number, other] : voices) {
          if (other.music) other = {};
        }
      }
      voice = {.clip = &clips.at(order.size), .loops = order.loops, .music = music};
    } else if (order.verb == "stop") {
      voice = {};
    } else if (order.verb == "pause" || order.verb == "resume") {
      voice.paused = order.verb == "pause";
    }
    if (order.verb == "play" || order.verb == "volume") {
      // The trial balance applies to effects alone. A later volume order recomputes the whole
      // gain, so the decibels do not add up.
      voice.gain = mixerGain(order.volume) * (voice.music ? 1 : decibelsToGain(options.effectDecibels));
    }
  }
  // One second lets the last order be heard; whatever still sounds after it is cut.
  render(mix.frames() + framesIn(1));
  if (options.limited) platform::Limiter(SAMPLE_RATE, mix.channels).process(mix.samples);
  if (!options.output.empty()) writeSoundFile({options.log}, mix, options.output);
  return mix;
}

std::string describeMix(const Audio& mix) {
  std::size_t over = 0;
  // Counts single samples, so a stereo frame that is too loud on both sides counts twice.
  for (const float sample : mix.samples) over += std::abs(sample) >= 1;
  return fmt::format(
      R"({{"seconds": {:.1f}, "lufs": {:.1f}, "momentary_max": {:.1f}, "peak_db": {:.2f}, "true_peak_db": {:.2f}, )"
      R"("samples_over_full_scale": {}, {}}})",
      double(mix.frames()) / SAMPLE_RATE, integratedLoudness(mix), momentaryMaxLoudness(mix),
      decibels(mix.peak()), truePeakDecibels(mix), over, spectrumJson(mix));
}

}  // namespace bake
