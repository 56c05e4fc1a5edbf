// Mixes a track of music from its ABC source.
#pragma once

#include <filesystem>

#include "bake/sound/Audio.h"

namespace bake {

/// Every track's loudness, in LUFS.
constexpr double MUSIC_LUFS = -15;

/// A seamless stereo loop, as loud as every other track. Each voice has a `%mix NAME DECIBELS PAN | stages`
/// line, in order.
Audio renderMusic(const std::filesystem::path& file);

}  // namespace bake
