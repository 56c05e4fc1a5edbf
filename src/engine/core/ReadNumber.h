// Reads a number that fills a whole text, as the files and commands that the game reads write them.
#pragma once

#include <charconv>
#include <concepts>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>

namespace engine {

/// The number written in `text`, or nothing when anything else is there: a space, a '+', a second
/// number. Decimal and locale-independent. Integers go through std::from_chars; reals through a stream
/// in the classic locale, since not every standard library reads reals with std::from_chars.
template <class Number>
std::optional<Number> readNumber(std::string_view text) {
  Number value{};
  if constexpr (std::integral<Number>) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  } else {
    if (text.empty() || text.front() == '+' || std::isspace(text.front(), std::locale::classic())) {
      return std::nullopt;
    }
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    if (!(stream >> value) || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
  }
  return value;
}

}  // namespace engine
