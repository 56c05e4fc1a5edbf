#include "bake/sound/Sox.h"

#include <regex>

#include "bake/core/Files.h"
#include "bake/core/Tool.h"

namespace bake {
namespace {

/// sox clips at full scale between its effects, so it is given a signal this much smaller.
constexpr double HEADROOM = 256;
/// sox's square and sawtooth alias badly unless they are made at a higher rate.
constexpr int OVERSAMPLING = 4;
constexpr std::string_view EFFECT_QUALITY = "4";
/// About 110 kbit/s: two minutes and a half of stereo in 2 MB.
constexpr std::string_view MUSIC_QUALITY = "3";

void runSox(const Place& source, const std::vector<Words>& arguments) {
  Words command{"sox", "-R", "-D", "-V1"};
  for (const Words& words : arguments) command.insert(command.end(), words.begin(), words.end());
  runTool(source, command);
}

Words rawFile(const fs::path& file, int channels) {
  return {"-t", "f32", "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(channels), file};
}

Words writeSamples(const fs::path& file, const Audio& audio) {
  writeFile(file,
            {reinterpret_cast<const char*>(audio.samples.data()), audio.samples.size() * sizeof(float)});
  return rawFile(file, audio.channels);
}

}  // namespace

Audio readSamples(const fs::path& file, int channels) {
  const std::string bytes = readFile(file);
  Audio audio{channels, std::vector<float>(bytes.size() / sizeof(float))};
  bytes.copy(reinterpret_cast<char*>(audio.samples.data()), audio.samples.size() * sizeof(float));
  return audio;
}

Audio decodeFile(const fs::path& file) {
  const int channels = std::stoi(runTool({file}, {"sox", "--i", "-c", file}));
  const TemporaryFolder scratch;
  runSox({file}, {{file}, rawFile(scratch / "out", channels)});
  return readSamples(scratch / "out", channels);
}

Audio synthesize(const Place& source, double seconds, Words oscillator) {
  // sox misshapes a wave whose pitch slides down, so such a slide is made going up and played backwards.
  static const std::regex SLIDE(R"((\d+)/(\d+))");
  if (std::smatch hertz; oscillator.size() > 1 && std::regex_match(oscillator[1], hertz, SLIDE) &&
                         std::stod(hertz[1]) > std::stod(hertz[2])) {
    oscillator[1] = hertz.format("$2/$1");
    oscillator.emplace_back("reverse");
  }
  const TemporaryFolder scratch;
  runSox(source, {{"-r", std::to_string(SAMPLE_RATE * OVERSAMPLING), "-n"},
                  rawFile(scratch / "out", 1),
                  {"synth", std::to_string(seconds)},
                  oscillator,
                  {"vol", "0.5"}});
  return readSamples(scratch / "out", 1);
}

Audio applySox(const Place& source, Audio audio, const Words& effects) {
  const TemporaryFolder scratch;
  audio.amplify(1 / HEADROOM);
  runSox(source, {writeSamples(scratch / "in", audio), rawFile(scratch / "out", audio.channels), effects});
  audio = readSamples(scratch / "out", audio.channels);
  audio.amplify(HEADROOM);
  return audio;
}

void writeSoundFile(const Place& source, const Audio& audio, const fs::path& file) {
  const TemporaryFolder scratch;
  runSox(source, {writeSamples(scratch / "in", audio), {file}});
}

std::string encodeOgg(const Place& source, const Audio& audio, Quality quality) {
  const TemporaryFolder scratch;
  runSox(source,
         {writeSamples(scratch / "in", audio),
          {"--comment", "", "-C", std::string(quality == Quality::music ? MUSIC_QUALITY : EFFECT_QUALITY),
           scratch / "out.ogg"}});
  return readFile(scratch / "out.ogg");
}

}  // namespace bake
