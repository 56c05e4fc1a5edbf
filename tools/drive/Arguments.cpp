/*
 * Splits a line at white space, with no quoting, and hands the words out from the front. The typed
 * readers all go through word(), so a word is used up even if it is then refused.
 */
#include "drive/Arguments.h"

#include <limits>
#include <sstream>

#include "drive/Error.h"
#include "engine/core/ReadNumber.h"

namespace drive {
namespace {

// As seconds it is three centuries, which the wall clock can still count.
constexpr double LARGEST_NUMBER = 1e10;

}  // namespace

Arguments::Arguments(const std::string& line) {
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words_.push_back(word);
}

std::string Arguments::word() {
  if (words_.empty()) throw Error("too few arguments");
  std::string first = std::move(words_.front());
  words_.pop_front();
  return first;
}

template <class Number>
Number Arguments::parse(std::string_view kind, Number least, Number most) {
  const std::string text = word();
  const auto value = engine::readNumber<Number>(text);
  // A NaN fails both comparisons and so is refused, as an infinity is by the bounds.
  if (value && *value >= least && *value <= most) return *value;
  refuse(kind, text);
}

double Arguments::number() { return parse("number", -LARGEST_NUMBER, LARGEST_NUMBER); }

int Arguments::count() { return parse("count", 0, std::numeric_limits<int>::max()); }

// Braces guarantee evaluation from left to right, so the first word becomes the first coordinate.
// A call with parentheses would not.
engine::Vec2 Arguments::point() { return {number(), number()}; }

platform::PadControl Arguments::control() {
  const std::string text = word();
  if (const auto found = platform::padControlNamed(text)) return *found;
  refuse("pad control", text);
}

void Arguments::refuse(std::string_view kind, std::string_view text) {
  throw Error(fmt::format("not a {}: {}", kind, text));
}

}  // namespace drive
