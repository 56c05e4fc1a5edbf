/*
 * Checks the arithmetic beneath the drawings without drawing anything: a track line is parsed and
 * asked for its value at one frame, easings are sampled at both ends, and expressions are filled
 * in from a set of variables. Results are compared as text, so rounding and number format are part
 * of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/pictures/Expression.h"
#include "bake/pictures/Track.h"

namespace bake {
namespace {

TEST(Track, GivesTheValueOfEachFrame) {
  struct Case {
    std::string_view line;
    double frame;
    std::optional<std::string> value;
  };
  // With a span of 8, keys without a frame are spread evenly: three values sit at 0, 4 and 8, and
  // 50% means frame 4. With every=4 and delay=1, frame 0 is 3 frames into the previous round, so
  // 3/4 of 40 gives 30. A missing second number is filled in: scale 1 counts as 1 1, halfway to 3
  // 0 is 2 0.5.
  const Case cases[] = {
      {"a turn 7", 5, "7"},
      {"a turn 0 | 10 | 0", 4, "10"},
      {"a turn 0 | 10 in", 4, "2.5"},
      {"a turn 0 | 10 step", 7, "0"},
      {"a turn 2: 4 | 50%: 8", 0, "4"},
      {"a turn 2: 4 | 50%: 8", 3, "6"},
      {"a turn 2: 4 | 50%: 8", 7, "8"},
      {"a turn ease=linear every=4 delay=1 0 | 40", 0, "30"},
      {"a scale 1 | 3 0", 4, "2 0.5"},
      {"a tint #000 0 | #fe0000", 4, "#7f0000 0.5"},
      {"a d M0 0l2-2z | M4,4 l4 -4z", 4, "M 2 2l 3 -3z"},
      {"a swap one | two", 4, "two"},
      {"a show 3: 1 | 6: 0", 2, std::nullopt},
      {"a show 3: 1 | 6: 0", 5, "1"},
  };
  for (const auto& [line, frame, value] : cases) {
    EXPECT_EQ(Track(line, {.span = 8}).valueAt(frame), value) << line << " at " << frame;
  }
}

TEST(Easing, StartsAndEndsOnItsKeys) {
  for (const auto* name : {"linear", "smooth", "in", "out", "windup", "back", "elastic", "bounce", "step"}) {
    EXPECT_NEAR(findEasing(name)(0), 0, 1e-9) << name;
    EXPECT_NEAR(findEasing(name)(1), 1, 1e-9) << name;
  }
}

TEST(Expression, FillsInValues) {
  Variables variables;
  variables.set("n", "7");
  variables.set("note", "high");
  variables.set("hand", "4 -9");
  // Minus groups from the left, % gives a result that isn't negative, sin takes degrees and
  // fractions are cut to four decimals. nth counts from 0 and wraps around: 7 % 3 = 1 picks 'b'.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"$n-$note", "7-high"},
      {"${1 + n * -2 - 3} ${10 - 4 - 3} ${-1 % 3}", "-16 3 2"},
      {"${1 / 3} ${sin(180)} ${y(hand)}", "0.3333 0 -9"},
      {"load_${pad(n, 2)}", "load_07"},
      {"${note == 'high' and not n < 5 ? mix(#000, #fe00fe, .5) : 'none'}", "#7f007f"},
      {"${nth(n, 'a', 'b', 'c')}", "b"},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(substitute(text, variables, 0), filled);
  for (const auto* text : {"$missing", "${1 +}", "${n", "${1 / 0}", "${min(1)}", "${note * 2}"}) {
    EXPECT_THROW(substitute(text, variables, 0), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace bake
