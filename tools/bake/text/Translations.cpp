/*
 * Reads each language's files into a map sorted by key, one `key = text` line at a time, and then
 * checks that the languages share the same keys. toJson leans on that check: it walks the English
 * keys and looks each one up in the other languages without testing for it. Errors carry the place
 * of the offending line.
 */
#include "bake/text/Translations.h"

#include <algorithm>
#include <regex>

#include <glib.h>
#include <nlohmann/json.hpp>

#include "bake/core/Files.h"
#include "bake/core/SourceLines.h"

namespace bake {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
/// The table has room for three languages that the game does not offer.
constexpr std::array<std::string_view, 9> COLUMNS{"en", "es", "fr", "it", "pt", "de", "ru", "jp", "zh"};

std::string withLineBreaks(std::string words) {
  // A backslash and an n in the file become one newline. The search may go on from `at`, as the
  // newline put there cannot start another match.
  for (auto at = words.find("\\n"); at != words.npos; at = words.find("\\n", at)) words.replace(at, 2, "\n");
  return words;
}

// The `ach_type_` keys are left out, which frees them from the underscore rule in addLine.
bool isAchievement(std::string_view key) { return key.starts_with("ach_") && !key.starts_with("ach_type_"); }

void addLine(Translations::TextsByKey& texts, const SourceLine& line, std::string_view language) {
  // In `intro [hero] = a = b` the key is `intro`, the portrait `hero` and the words `a = b`: only
  // the first equals sign divides.
  static const std::regex FORM(R"((\w+)\s*(?:\[(\w+)\]\s*)?=\s*(.+))");
  std::smatch match;
  // Passing the length makes a zero byte inside the line fail as well.
  if (!g_utf8_validate(line.text.c_str(), std::ssize(line.text), nullptr)) {
    throw Error(line.place, "is not UTF-8");
  }
  if (!std::regex_match(line.text, match, FORM)) throw Error(line.place, "expected `key = text`");

  const std::string key = match[1];
  const Translations::Text text{line.place, withLineBreaks(match[3]), match[2]};
  if (!text.portrait.empty() && language != "en") throw Error(line.place, "only English names the portrait");
  if (isAchievement(key) && std::ranges::count(text.words, '_') != 1) {
    throw Error(line.place, "an achievement is `title_description`, with one underscore");
  }
  // emplace leaves an existing entry as it was, so `other` is the earlier line and the error can
  // name both.
  if (const auto [other, isNew] = texts.emplace(key, text); !isNew) {
    const Place& first = other->second.place;
    throw Error(line.place, fmt::format("{} is already at {}:{}", key, first.file.string(), first.line));
  }
}

}  // namespace

Translations::Translations(const fs::path& folder) {
  for (const std::string_view language : LANGUAGES) {
    // Creates the entry even for a folder without texts, so that `in` finds every language in
    // requireSameKeys.
    TextsByKey& texts = languages_[language];
    for (const fs::path& file : listFiles(folder / language, ".txt")) {
      for (const SourceLine& line : readLines(file)) addLine(texts, line, language);
    }
  }
  requireSameKeys();
}

void Translations::requireSameKeys() const {
  // Starts from every language, not just English, so a key that only a translation has is caught
  // too.
  for (const auto& [language, texts] : languages_) {
    for (const auto& [key, text] : texts) {
      for (const std::string_view other : LANGUAGES) {
        if (!in(other).contains(key)) throw Error(text.place, fmt::format("{} is missing in {}", key, other));
      }
    }
  }
}

std::string Translations::toJson() const {
  auto table = nlohmann::ordered_json::object();
  for (const auto& [key, english] : in("en")) {
    auto& entry = table[key];
    for (const std::string_view code : COLUMNS) {
      // A column without a language still gets its field, as an empty string.
      entry[std::string(code)] = languages_.contains(code) ? in(code).at(key).words : "";
    }
    if (!english.portrait.empty()) entry["dede"] = english.portrait;
  }
  return std::string(BYTE_ORDER_MARK) + table.dump();
}

}  // namespace bake
