/*
 * Turns the effect files of a folder into recipes in two passes. The first gathers blocks, each a
 * heading with its indented layers, and macros from all the files, so a macro may be used before
 * the line or file that defines it. The second expands each block once per variant and only then
 * parses it, so the parsers never see braces or macro names. Any malformed line throws an Error
 * with its place, and no partial list is returned.
 */
#include "bake/sound/Recipe.h"

#include <algorithm>
#include <map>
#include <regex>

#include "bake/core/Files.h"
#include "bake/core/SourceLines.h"
#include "bake/sound/Stages.h"

namespace bake {
namespace {

using Macros = std::map<std::string, std::string>;
/// A recipe's heading, then its layers.
using Block = std::vector<SourceLine>;

// The words before a layer's source: starts, decibels, length and envelope.
constexpr std::size_t LAYER_FIELDS = 4;

// `zap{a;b;c} -20` has two semicolons and so three variants. A second list of choices in the
// heading would raise the count above what either offers, and expand would reject it.
std::size_t variantCount(const SourceLine& heading) { return 1 + std::ranges::count(heading.text, ';'); }

/// Replaces each `{a;b;c}` with one of its choices, then each `$name` with its text.
SourceLine expand(SourceLine line, std::size_t variant, std::size_t variants, const Macros& macros) {
  std::string& text = line.text;
  // Braces go first, so that a choice may itself be a macro, as in `{$near;$far}`.
  for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
    const auto close = text.find('}', open);
    const auto choices = split(text.substr(open + 1, close - open - 1), ';');
    if (close == text.npos || choices.size() != variants) {
      throw Error(line.place, fmt::format("expected {} choices between braces", variants));
    }
    text.replace(open, close + 1 - open, choices[variant]);
  }
  for (auto at = text.find('$'); at != text.npos; at = text.find('$', at + 1)) {
    // A name runs to the next space or the end of the line, so a bar or comma right after it would
    // be taken as part of it.
    const std::string name = text.substr(at, text.find(' ', at) - at);
    if (!macros.contains(name)) throw Error(line.place, fmt::format("{} is not defined", name));
    text.replace(at, name.size(), macros.at(name));
  }
  return line;
}

/// What stands before the first bar, as words, and the stages after it.
std::pair<std::vector<std::string>, std::vector<std::string>> fieldsAndStages(const SourceLine& line) {
  // Without a bar this is the end of the text, which leaves the stages nothing to read and keeps
  // substr within range.
  const auto bar = std::min(line.text.find('|'), line.text.size());
  return {split(line.text.substr(0, bar)), split(line.text.substr(bar), '|')};
}

double parseSeconds(const Place& place, const std::string& word) {
  const double seconds = parseNumber(place, word);
  // Put this way round, the test turns away NaN as well as negative numbers.
  if (!(seconds >= 0)) throw Error(place, fmt::format("`{}` is not a time", word));
  return seconds;
}

/// A list such as `0,.3` in which `.5+.1x4` stands for four times, a tenth of a second apart.
std::vector<double> parseStarts(const Place& place, const std::string& list) {
  static const std::regex SERIES(R"((.+)\+(.+)x(.+))");
  std::vector<double> starts;
  for (const std::string& item : split(list, ',')) {
    // `.5+.1x4` gives .5, .6, .7 and .8. An item that does not fit the pattern is read as a single
    // time.
    if (std::smatch match; std::regex_match(item, match, SERIES)) {
      for (int i = 0; i < parseNumber(place, match[3]); ++i) {
        starts.push_back(parseSeconds(place, match[1]) + i * parseSeconds(place, match[2]));
      }
    } else {
      starts.push_back(parseSeconds(place, item));
    }
  }
  return starts;
}

Layer parseLayer(const SourceLine& line) {
  const auto [fields, stages] = fieldsAndStages(line);
  // At least one word of source must follow the four fields, since renderLayer looks at source[0]
  // without checking.
  if (fields.size() <= LAYER_FIELDS)
    throw Error(line.place, "expected `STARTS DECIBELS LENGTH ENVELOPE SOURCE`");
  Layer layer{.place = line.place,
              .starts = parseStarts(line.place, fields[0]),
              .decibels = parseNumber(line.place, fields[1]),
              .seconds = parseSeconds(line.place, fields[2]),
              .envelope = fields[3],
              .source = {fields.begin() + LAYER_FIELDS, fields.end()},
              .stages = stages};
  // To sox, no length means no end.
  if (framesIn(layer.seconds) == 0) throw Error(line.place, "a layer needs a length");
  return layer;
}

Recipe parseHeading(const SourceLine& line) {
  // The options are recognised only in this order: `hum -30 loop 4 embedded at .5 | stages`.
  // Groups 3 to 6 are the loop's length, the embedded flag, the volume and the stages.
  static const std::regex FORM(R"((\w+) +(\S+)(?: +loop +(\S+))?( +embedded)?(?: +at +(\S+))? *(\|.*)?)");
  std::smatch match;
  if (!std::regex_match(line.text, match, FORM)) {
    throw Error(line.place, "expected `NAME DECIBELS [loop SECONDS] [embedded] [at VOLUME]`");
  }
  Recipe recipe{.place = line.place,
                .name = match[1],
                .decibels = parseNumber(line.place, match[2]),
                .embedded = match[4].matched,
                .stages = split(match[6].str(), '|')};
  if (match[5].matched) {
    recipe.playedVolume = parseNumber(line.place, match[5]);
    // renderEffect takes the logarithm of the volume, so zero must not get through. At .5 it makes
    // the file about 6 dB louder.
    if (!(recipe.playedVolume > 0 && recipe.playedVolume <= 1))
      throw Error(line.place, "a volume lies above 0 and up to 1");
  }
  if (match[3].matched) recipe.loopSeconds = parseSeconds(line.place, match[3]);
  if (recipe.loopSeconds && framesIn(*recipe.loopSeconds) == 0)
    throw Error(line.place, "a loop needs a length");
  return recipe;
}

Recipe parseVariant(const Block& block, std::size_t variant, const Macros& macros) {
  Recipe recipe;
  for (const SourceLine& written : block) {
    const SourceLine line = expand(written, variant, variantCount(block[0]), macros);
    if (line.indented) {
      recipe.layers.push_back(parseLayer(line));
    } else {
      // This replaces the whole recipe, so the heading has to come before the layers, and the text
      // is added only after it. readFileInto builds its blocks in that order.
      recipe = parseHeading(line);
      // The role is looked up in the line as written, since the expanded one holds a number where
      // the macro's name stood.
      if (const auto words = split(written.text); words.size() > 1 && words[1].starts_with('$'))
        recipe.role = words[1];
    }
    recipe.text += line.text + '\n';
  }
  return recipe;
}

void readFileInto(const fs::path& file, std::vector<Block>& blocks, Macros& macros) {
  static const std::regex MACRO(R"((\$\w+) *= *(.+))");
  bool inBlock = false;
  for (const SourceLine& line : readLines(file)) {
    if (std::smatch match; std::regex_match(line.text, match, MACRO)) {
      // The macros are shared by all files, so a name defined in two of them is an error too. A
      // macro between two layers does not end their block.
      if (!macros.emplace(match[1], match[2]).second) throw Error(line.place, "this macro is defined twice");
    } else if (!line.indented) {
      blocks.push_back({line});
      inBlock = true;
    } else if (inBlock) {
      blocks.back().push_back(line);
    } else {
      throw Error(line.place, "a layer needs an effect above it");
    }
  }
}

}  // namespace

std::vector<Recipe> readRecipes(const fs::path& folder) {
  std::vector<Block> blocks;
  Macros macros;
  for (const fs::path& file : listFiles(folder, ".sfx")) readFileInto(file, blocks, macros);

  std::vector<Recipe> recipes;
  for (const Block& block : blocks) {
    for (std::size_t variant = 0; variant < variantCount(block[0]); ++variant) {
      Recipe recipe = parseVariant(block, variant, macros);
      // Names are compared after expansion: `zap {-20;-24}` fails, as both variants come out as
      // zap.
      if (std::ranges::count(recipes, recipe.name, &Recipe::name) > 0) {
        throw Error(recipe.place, fmt::format("there is another {}", recipe.name));
      }
      recipes.push_back(std::move(recipe));
    }
  }
  return recipes;
}

}  // namespace bake
