// Measures what the game plays: each baked sound, and the mix that a player hears, rebuilt from the
// driver's sound log.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/Audio.h"

namespace bake {

/// One line of JSON for each file: loudness, peaks, length, envelope and spectrum.
std::string measureSounds(const std::vector<std::filesystem::path>& files);

struct MixOptions {
  std::filesystem::path log;
  /// Where data_mobile/ and embedded/ were baked.
  std::filesystem::path built;
  /// A float WAV of the mix, if not empty.
  std::filesystem::path output;
  /// Through the loudspeaker's limiter, or summed bare.
  bool limited = true;
  /// Added to every effect, to try a balance against the music before baking it.
  double effectDecibels = 0;
};

/// What the loudspeaker plays, from a log in which each clip is named by the size of its file.
Audio mixSoundLog(const MixOptions& options);

/// One line of JSON: the mix's loudness and peaks.
std::string describeMix(const Audio& mix);

}  // namespace bake
