/*
 * Converts between the text of picture sources and numbers or colours, and blends two such texts.
 * The as- functions return nothing for text they cannot read, while the to- functions build on
 * them and throw instead. Blending cuts both texts into tokens, requires the same kinds in the
 * same order, and writes a new text with the numbers and colours interpolated. The hashing at the
 * end uses fixed-width unsigned arithmetic, so its results can be repeated.
 */
#include "bake/pictures/Values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr std::string_view SPACES = " \t\r\n";
constexpr std::string_view LIST_SEPARATORS = " \t\r\n,";

/// A number, a colour or any other single character.
struct Token {
  // NUMBER, COLOR, '?' for a '#' that starts no readable colour, or else the character itself.
  char kind;
  double number = 0;
  std::uint32_t color = 0;
};
constexpr char NUMBER = '0';
constexpr char COLOR = '#';

std::vector<Token> tokensOf(std::string_view text) {
  std::vector<Token> tokens;
  const char* end = text.data() + text.size();
  for (const char* at = text.data(); at < end; ++at) {
    if (LIST_SEPARATORS.find(*at) != std::string_view::npos) continue;
    Token token{.kind = *at};
    if (*at == COLOR) {
      const char* after = std::find_if_not(at + 1, end, [](unsigned char c) { return std::isalnum(c); });
      const auto color = asColor({at, after});
      token = color ? Token{.kind = COLOR, .color = *color} : Token{.kind = '?'};
      // Stops on the token's last character, since the loop steps once more.
      at = after - 1;
    } else if (!std::isalpha(static_cast<unsigned char>(*at))) {
      if (const auto [after, error] = std::from_chars(at, end, token.number); error == std::errc{}) {
        token.kind = NUMBER;
        at = after - 1;
      }
    }
    tokens.push_back(token);
  }
  return tokens;
}

std::uint32_t blendColors(std::uint32_t from, std::uint32_t to, double amount) {
  std::uint32_t color = 0;
  for (const int shift : {16, 8, 0}) {
    // Channels are blended apart so that none carries into another: halfway from #000000 to
    // #ff8800 is #804400. Clamping matters when the amount lies outside 0 to 1.
    const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, amount);
    color |= static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0, 255.0))) << shift;
  }
  return color;
}

}  // namespace

// The result is a view into `text` and is valid only as long as that is.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(SPACES);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const auto end = std::min(text.find_first_of(separators, start), text.size());
    // Pieces lose surrounding whitespace whatever the separators are: "a; ;b " split at ";" gives
    // "a" and "b".
    if (const auto piece = trimmed(text.substr(start, end - start)); !piece.empty())
      pieces.emplace_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::optional<double> asNumber(std::string_view text) {
  // from_chars() does not accept a leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "5px" is no number, and neither are "inf", "nan" or an
  // empty text.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

std::optional<std::uint32_t> asColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return {};
  std::uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means that some character was not a hexadecimal digit.
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return {};
  if (text.size() == 7) return digits;
  // The digits are spread one to a byte, then doubled by the factor: #f80 becomes 0x0F0800, then
  // 0xFF8800.
  return ((digits & 0xF00) << 8 | (digits & 0xF0) << 4 | (digits & 0xF)) * 0x11;
}

double toNumber(std::string_view text) {
  if (const auto number = asNumber(trimmed(text))) return *number;
  throw std::invalid_argument(fmt::format("'{}' is not a number", text));
}

std::uint32_t toColor(std::string_view text) {
  if (const auto color = asColor(text)) return *color;
  throw std::invalid_argument(fmt::format("'{}' is not a colour like #f80 or #ff8800", text));
}

std::vector<double> toNumbers(std::string_view text, std::size_t fewest, std::size_t most) {
  std::vector<double> numbers;
  for (const auto& word : split(text, LIST_SEPARATORS)) numbers.push_back(toNumber(word));
  // Both bounds are inclusive. An empty text gives no numbers, which passes only if `fewest` is 0.
  if (numbers.size() < fewest || numbers.size() > most) {
    throw std::invalid_argument(fmt::format("'{}' should be {} number(s)", text, most));
  }
  return numbers;
}

std::string numberText(double number) {
  if (!std::isfinite(number)) throw std::invalid_argument("a result is not a finite number");
  // Adding zero turns -0 into 0.
  return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

std::optional<std::string> blend(std::string_view from, std::string_view to, double amount) {
  // Equal texts come back untouched, even those holding something that could not be blended.
  if (from == to) return std::string(from);
  const auto first = tokensOf(from);
  const auto second = tokensOf(to);
  if (!std::ranges::equal(first, second, {}, &Token::kind, &Token::kind)) return {};
  std::string text;
  for (std::size_t i = 0; i < first.size(); ++i) {
    switch (first[i].kind) {
      // The tokens no longer hold the separators, so a space goes before each number to keep
      // neighbours apart. Halfway from "translate(0,10)" to "translate(10,20)" is "translate( 5
      // 15)".
      case NUMBER: text += ' ' + numberText(std::lerp(first[i].number, second[i].number, amount)); break;
      case COLOR:
        text += fmt::format(" #{:06x}", blendColors(first[i].color, second[i].color, amount));
        break;
      // Two unreadable colours match in kind but have no value to blend.
      case '?': return {};
      default: text += first[i].kind;
    }
  }
  return std::string(trimmed(text));
}

std::uint64_t scramble(std::uint64_t seed, std::string_view text) {
  // FNV-1a, then the finaliser of SplitMix64.
  std::uint64_t hash = seed ^ 0xCBF29CE484222325;
  // Reading bytes as unsigned keeps the result the same where plain char is signed.
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3;
  hash = (hash ^ hash >> 30) * 0xBF58476D1CE4E5B9;
  hash = (hash ^ hash >> 27) * 0x94D049BB133111EB;
  return hash ^ hash >> 31;
}

// A double holds 53 bits exactly, so the top 53 bits convert without rounding and the result stays
// below 1.
double unitInterval(std::uint64_t scrambled) { return std::ldexp(static_cast<double>(scrambled >> 11), -53); }

}  // namespace bake
