// The recipes of the sound effects, read from assets/effects/*.sfx. docs/assets.md describes the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/core/Error.h"

namespace bake {

struct Layer {
  Place place;
  /// The layer sounds at each of these times, in seconds.
  std::vector<double> starts;
  /// Of its peak, relative to the other layers'.
  double decibels = 0;
  double seconds = 0;
  std::string envelope;
  std::vector<std::string> source;
  std::vector<std::string> stages;
};

struct Recipe {
  Place place;
  std::string name;
  /// Loudness in LUFS, as the game plays it.
  double decibels = 0;
  /// The macro that gave the loudness, such as `$shot`: the effect's role. Empty for a plain number.
  std::string role;
  /// The volume at which the game plays it, which the file makes up for.
  double playedVolume = 1;
  std::optional<double> loopSeconds;
  bool embedded = false;
  std::vector<Layer> layers;
  /// Applied to the mix of the layers.
  std::vector<std::string> stages;
  /// The lines that all of the above was read from, with variants and macros filled in.
  std::string text;
};

/// Every recipe in the folder, one for each variant. Fails on a malformed line or a duplicate name.
std::vector<Recipe> readRecipes(const std::filesystem::path& folder);

}  // namespace bake
