/*
 * Cuts text into trimmed pieces: a file into numbered lines, a line into words.
 */
#include "bake/core/SourceLines.h"

#include <sstream>

#include "bake/core/Files.h"

namespace bake {

std::vector<SourceLine> readLines(const fs::path& file, char comment) {
  std::vector<SourceLine> lines;
  std::istringstream in(readFile(file));
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Skipped lines count too, so that errors name the line an editor shows.
    ++number;
    const std::string text = trim(line);
    // Trimming changes the first character only if the line began with a space: "  a" compares ' '
    // with 'a' and is indented.
    if (!text.empty() && text.front() != comment) lines.push_back({{file, number}, text, line[0] != text[0]});
  }
  return lines;
}

std::string trim(std::string_view text) {
  constexpr std::string_view SPACES = " \t\r\n";
  const auto first = text.find_first_not_of(SPACES);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(SPACES) + 1 - first));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in{std::string(text)};
  for (std::string piece; std::getline(in, piece, separator);) {
    // Empty pieces vanish after trimming: "a, ,b" split at commas gives "a" and "b".
    if (piece = trim(piece); !piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace bake
