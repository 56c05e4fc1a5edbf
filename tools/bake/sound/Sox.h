// What the baker asks of sox: oscillators, effects and the Ogg encoder. All of it is repeatable.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Error.h"
#include "bake/sound/Audio.h"

namespace bake {

using Words = std::vector<std::string>;

/// Mono sound from the arguments of sox's `synth`, such as {"square", "880/220"}.
Audio synthesize(const Place& source, double seconds, Words oscillator);

Audio applySox(const Place& source, Audio audio, const Words& effects);

std::string encodeOgg(const Place& source, const Audio& audio);

/// A headerless file of 32-bit floats.
Audio readSamples(const std::filesystem::path& file, int channels);

}  // namespace bake
