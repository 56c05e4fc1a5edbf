// Every text of the game in every language, read from assets/text/<language>/*.txt.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "bake/core/Error.h"

namespace bake {

constexpr std::array<std::string_view, 6> LANGUAGES{"en", "es", "fr", "it", "pt", "zh"};

class Translations {
 public:
  struct Text {
    Place place;
    std::string words;
    /// The face shown beside a line of dialogue; only English has it.
    std::string portrait;
  };
  using TextsByKey = std::map<std::string, Text>;

  /// Fails on a malformed line, a duplicate key or a key that a language lacks.
  explicit Translations(const std::filesystem::path& folder);

  const TextsByKey& in(std::string_view language) const { return languages_.at(language); }

  /// The table that the game reads.
  std::string toJson() const;

 private:
  void requireSameKeys() const;

  std::map<std::string_view, TextsByKey> languages_;
};

}  // namespace bake
