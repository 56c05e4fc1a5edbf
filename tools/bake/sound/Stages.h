// The chain that shapes a sound: sox's effects, and three of our own that sox has no match for.
#pragma once

#include <span>
#include <string>

#include "bake/core/Error.h"
#include "bake/sound/Audio.h"

namespace bake {

/// Each stage is a run of sox effects, `sweep FROM_HZ TO_HZ RESONANCE` (a moving low-pass filter),
/// `wobble HZ SEMITONES` (vibrato) or `drive DECIBELS` (saturation).
Audio applyStages(const Place& source, Audio audio, std::span<const std::string> stages);

/// The whole of `word` as a number.
double parseNumber(const Place& source, const std::string& word);

}  // namespace bake
