/*
 * Replaces names and expressions in a text by their values. substitute() finds each `$`, looks up
 * a bare name itself and hands what stands in braces to evaluate(), which runs a Parser over it.
 * Values travel as text between the steps and become numbers where an operator or function needs
 * one, so colours and words pass through unharmed. Chance comes from hashing the seed with the
 * text, so the same input gives the same result.
 */
#include "bake/pictures/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/pictures/Values.h"

namespace bake {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
constexpr std::string_view INK = "#1b1033";

// Takes an unsigned char because std::isalnum is undefined for negative values, which bytes beyond
// ASCII can be in a plain char.
bool isNameCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }

std::string truth(bool value) { return value ? "1" : "0"; }

/// Keeps every digit: only the final result of an expression is rounded.
std::string exact(double number) { return fmt::format("{}", number); }

const std::string& valueOf(std::string_view name, const Variables& variables) {
  if (const auto* value = variables.find(name)) return *value;
  throw std::invalid_argument(fmt::format("unknown value '{}'", name));
}

/// The arguments of a function, and a roll in [0, 1) for those that need one.
struct Call {
  std::vector<std::string> arguments;
  double roll;

  // The check on the number of arguments: a function fails when it asks for one that is not there.
  // Surplus arguments are ignored.
  const std::string& text(std::size_t i) const {
    if (i >= arguments.size()) throw std::invalid_argument("a function lacks an argument");
    return arguments[i];
  }
  double operator[](std::size_t i) const { return toNumber(text(i)); }
};

std::string mix(std::string_view from, std::string_view to, double amount) {
  if (auto mixed = blend(from, to, amount)) return *mixed;
  throw std::invalid_argument(fmt::format("cannot mix '{}' with '{}'", from, to));
}

std::string nth(const Call& call) {
  // At least 1, so that `nth(0)` does not divide by zero but goes on to fail for lack of an
  // argument.
  const auto choices = std::max<long>(std::ssize(call.arguments) - 1, 1);
  // Counts from 0 and wraps both ways. With three choices, index 4 gives the second, and -1
  // becomes 2 and gives the third. The second `%` is there because C++ keeps the sign of a
  // negative remainder.
  return call.text(1 + (std::lround(std::floor(call[0])) % choices + choices) % choices);
}

// Angles are in degrees. `clamp` takes the value, the lower and the upper bound; `pad(7, 3)` gives
// `007`. `pick` stays within its arguments because the roll is below 1.
const std::map<std::string_view, std::string (*)(const Call&)> FUNCTIONS = {
    {"sin", [](const Call& c) { return exact(std::sin(c[0] * RADIANS_PER_DEGREE)); }},
    {"cos", [](const Call& c) { return exact(std::cos(c[0] * RADIANS_PER_DEGREE)); }},
    {"abs", [](const Call& c) { return exact(std::abs(c[0])); }},
    {"sqrt", [](const Call& c) { return exact(std::sqrt(c[0])); }},
    {"pow", [](const Call& c) { return exact(std::pow(c[0], c[1])); }},
    {"floor", [](const Call& c) { return exact(std::floor(c[0])); }},
    {"round", [](const Call& c) { return exact(std::round(c[0])); }},
    {"min", [](const Call& c) { return exact(std::min(c[0], c[1])); }},
    {"max", [](const Call& c) { return exact(std::max(c[0], c[1])); }},
    {"clamp", [](const Call& c) { return exact(std::min(std::max(c[0], c[1]), c[2])); }},
    {"mix", [](const Call& c) { return mix(c.text(0), c.text(1), c[2]); }},
    {"shade", [](const Call& c) { return mix(c.text(0), INK, c[1]); }},
    {"light", [](const Call& c) { return mix(c.text(0), "#fff", c[1]); }},
    {"pad",
     [](const Call& c) { return fmt::format("{:0{}}", std::lround(c[0]), std::lround(std::abs(c[1]))); }},
    {"nth", nth},
    {"x", [](const Call& c) { return exact(toNumbers(c.text(0), 2, 2)[0]); }},
    {"y", [](const Call& c) { return exact(toNumbers(c.text(0), 2, 2)[1]); }},
    {"rand", [](const Call& c) { return exact(std::lerp(c[0], c[1], c.roll)); }},
    {"pick", [](const Call& c) { return c.text(static_cast<std::size_t>(c.roll * c.arguments.size())); }},
};

/// Evaluates while it parses; each function is one level of precedence, the loosest first.
class Parser {
 public:
  // Keeps views and a reference, so the text and the variables must outlive the parser. text_
  // stays whole for messages and rolls, while rest_ shrinks as it is read.
  Parser(std::string_view text, const Variables& variables, std::uint64_t seed)
      : text_(text), rest_(text), variables_(variables), seed_(seed) {}

  std::string whole() {
    auto value = choice();
    // Anything left over is an error, as in `1 2`.
    if (!trimmed(rest_).empty()) fail();
    return value;
  }

 private:
  std::string choice() {
    auto condition = either();
    if (!take("?")) return condition;
    // Both branches are evaluated, since that is how they are read. An unknown name fails even in
    // the branch not chosen.
    auto yes = choice();
    expect(":");
    auto no = choice();
    return isTrue(condition) ? yes : no;
  }

  std::string either() {
    // The right side stands first in the `||` below because it has to be read in any case. The
    // other way round, `1 or 0` would stop at the 1 and leave the 0 unread. both() does the same
    // for `&&`.
    auto value = both();
    while (takeWord("or")) value = truth(isTrue(both()) || isTrue(value));
    return value;
  }

  std::string both() {
    auto value = comparison();
    while (takeWord("and")) value = truth(isTrue(comparison()) && isTrue(value));
    return value;
  }

  std::string comparison() {
    // Binds more loosely than the comparisons: `not a == b` means `not (a == b)`.
    if (takeWord("not")) return truth(!isTrue(comparison()));
    auto left = sum();
    if (take("==")) return truth(equal(left, sum()));
    if (take("!=")) return truth(!equal(left, sum()));
    // The two-character signs are tried before `<` and `>`, which would otherwise match their
    // first half and leave the `=` behind.
    if (take("<=")) return truth(toNumber(left) <= toNumber(sum()));
    if (take(">=")) return truth(toNumber(left) >= toNumber(sum()));
    if (take("<")) return truth(toNumber(left) < toNumber(sum()));
    if (take(">")) return truth(toNumber(left) > toNumber(sum()));
    return left;
  }

  std::string sum() {
    // Works from left to right, so `7 - 2 - 1` is 4. A lone operand is returned untouched and need
    // not be a number.
    for (auto value = product();;) {
      if (take("+")) {
        value = exact(toNumber(value) + toNumber(product()));
      } else if (take("-")) {
        value = exact(toNumber(value) - toNumber(product()));
      } else {
        return value;
      }
    }
  }

  std::string product() {
    for (auto value = operand();;) {
      if (take("*")) {
        value = exact(toNumber(value) * toNumber(operand()));
      } else if (take("/")) {
        value = exact(toNumber(value) / toNumber(operand()));
      } else if (take("%")) {
        const double divisor = toNumber(operand());
        // The remainder takes the sign of the divisor, unlike std::fmod: `-1 % 3` is -1 - 3 * -1 =
        // 2. That suits counters that run in a circle.
        value = exact(toNumber(value) - divisor * std::floor(toNumber(value) / divisor));
      } else {
        return value;
      }
    }
  }

  std::string operand() {
    if (take("-")) return exact(-toNumber(operand()));
    // A colour such as `#fff` is kept as text; its digits are read like a name.
    if (take("#")) return '#' + std::string(name());
    if (take("'")) return quoted();
    if (take("(")) {
      auto value = choice();
      expect(")");
      return value;
    }
    // The failed takes above have skipped any blanks, so the first character decides.
    if (rest_.find_first_of("0123456789.") == 0) return number();
    // The `$` is optional inside an expression.
    take("$");
    const auto word = name();
    return take("(") ? call(word) : valueOf(word, variables_);
  }

  std::string call(std::string_view function) {
    const auto found = FUNCTIONS.find(function);
    if (found == FUNCTIONS.end()) throw std::invalid_argument(fmt::format("unknown function '{}'", function));
    // Rolled before the arguments are read, while the length of the rest still marks the place of
    // this call. Two calls of `rand` in one expression thus get different seeds.
    Call call{.roll = unitInterval(scramble(seed_ + rest_.size(), text_))};
    // Reads one argument before it looks for a comma, so `f()` is malformed.
    do call.arguments.push_back(choice());
    while (take(","));
    expect(")");
    return found->second(call);
  }

  std::string number() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) fail();
    rest_.remove_prefix(end - rest_.data());
    return exact(value);
  }

  std::string quoted() {
    // Without a closing quote this runs to the end, and the next line fails.
    const auto word = advance(std::min(rest_.find('\''), rest_.size()));
    expect("'");
    return std::string(word);
  }

  std::string_view name() {
    const auto word = advance(std::ranges::find_if_not(rest_, isNameCharacter) - rest_.begin());
    if (word.empty()) fail();
    return word;
  }

  // Numbers are compared by value, so `1.0` equals `1`; other texts must match exactly.
  static bool equal(const std::string& left, const std::string& right) {
    return left == right || (asNumber(left) && asNumber(left) == asNumber(right));
  }

  std::string_view advance(std::size_t length) {
    const auto passed = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return passed;
  }

  // Skips leading blanks even when the symbol is not there.
  bool take(std::string_view symbol) {
    rest_ = trimmed(rest_);
    if (!rest_.starts_with(symbol)) return false;
    advance(symbol.size());
    return true;
  }

  bool takeWord(std::string_view word) {
    rest_ = trimmed(rest_);
    // The character after the word must not continue a name, or `order` would be read as `or`.
    return rest_.size() > word.size() && !isNameCharacter(rest_[word.size()]) && take(word);
  }

  void expect(std::string_view symbol) {
    if (!take(symbol)) fail();
  }

  [[noreturn]] void fail() const {
    throw std::invalid_argument(fmt::format("malformed expression '{}'", text_));
  }

  std::string_view text_;
  std::string_view rest_;
  const Variables& variables_;
  std::uint64_t seed_;
};

}  // namespace

std::string evaluate(std::string_view expression, const Variables& variables, std::uint64_t seed) {
  auto value = Parser(expression, variables, seed).whole();
  // Tested at the end, on the text, so that infinities with a sign are found too: `-1/0` gives
  // `-inf`.
  if (value.ends_with("inf") || value.ends_with("nan")) {
    throw std::invalid_argument(fmt::format("'{}' is not a finite number", expression));
  }
  // Whole numbers stay as they are, with the zeros that `pad` gave them.
  const bool needsRounding = value.find_first_of(".e-") != std::string::npos && asNumber(value);
  // A word such as `a-b` has one of these characters but is no number, so it is left alone.
  return needsRounding ? numberText(toNumber(value)) : value;
}

std::string substitute(std::string_view text, const Variables& variables, std::uint64_t seed) {
  std::string result;
  // Values go straight to the result and are not searched again: a `$` inside a value stays as it
  // is.
  for (auto dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('{')) {
      const auto close = text.find('}');
      if (close == std::string_view::npos) throw std::invalid_argument("'${' is never closed");
      // The seed includes all the text still to come, so two equal `${rand(0, 1)}` in one text
      // give different rolls.
      result += evaluate(text.substr(1, close - 1), variables, scramble(seed, text));
      text.remove_prefix(close + 1);
    } else {
      const auto length = std::ranges::find_if_not(text, isNameCharacter) - text.begin();
      // A `$` with no name after it stands for itself.
      result += length == 0 ? "$" : valueOf(text.substr(0, length), variables);
      text.remove_prefix(length);
    }
  }
  return result += text;
}

// Text that is no number compares unequal to 0.0 and is true, while `0.0` is as false as `0`.
bool isTrue(std::string_view value) { return !value.empty() && value != "false" && asNumber(value) != 0.0; }

}  // namespace bake
