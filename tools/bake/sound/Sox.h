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

/// In the format that the file's extension names.
void writeSoundFile(const Place& source, const Audio& audio, const std::filesystem::path& file);

/// Vorbis quality: effects are short, and music is long and downloaded by the web build.
enum class Quality { effect, music };

std::string encodeOgg(const Place& source, const Audio& audio, Quality quality = Quality::effect);

/// Any file that sox reads, at our rate and with its own channels.
Audio decodeFile(const std::filesystem::path& file);

/// A headerless file of 32-bit floats.
Audio readSamples(const std::filesystem::path& file, int channels);

}  // namespace bake
