// Reads the line-by-line source formats: texts, effects and music.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Error.h"

namespace bake {

struct SourceLine {
  Place place;
  /// Without the spaces around it.
  std::string text;
  bool indented = false;
};

/// The lines of a file, but for the empty ones and those that start with `comment`.
std::vector<SourceLine> readLines(const std::filesystem::path& file, char comment = '#');

std::string trim(std::string_view text);

/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, char separator = ' ');

}  // namespace bake
