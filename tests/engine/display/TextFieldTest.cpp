#include <gmock/gmock.h>

#include "engine/display/DisplayFixtures.h"
#include "engine/display/TextField.h"
#include "engine/display/Utf8.h"

namespace engine {
namespace {

struct Texts : testing::Test {
  Texts() { addBakedFonts(fonts); }

  // The lines as they were set, without their spaces and with a bar between two.
  static std::u32string linesOf(const TextField& field) {
    std::u32string lines;
    double baseline = field.layout().glyphs.front().pen.y;
    for (const PlacedGlyph& glyph : field.layout().glyphs) {
      if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines += U'|';
      lines += glyph.character;
    }
    return lines;
  }

  static double widthOf(const std::string& text) {
    return TextField(999, 99, text, FORMAT).textBounds().width;
  }

  static inline const TextFormat FORMAT{.font = "text", .size = 10};
  FontBook fonts;
};

TEST_F(Texts, BreakWhereAReaderExpects) {
  const struct {
    std::string text;
    std::string room;  // The box is as wide as this.
    std::u32string lines;
  } CASES[] = {
      {"one two three", "one two", U"onetwo|three"},
      {"one\ntwo", "one two three", U"one|two"},
      {"hop pop-up", "hop pop-u", U"hoppop-|up"},
      {"il est là !", "il est là", U"ilest|là!"},
      {"a 10\u00A0km", "a 10 k", U"a|10km"},
      {"细胞来了快跑", "细胞来了", U"细胞来了|快跑"},
      {"细胞来了，快跑", "细胞来了", U"细胞来|了，快跑"},
  };
  for (const auto& [text, room, lines] : CASES) {
    const TextField field(widthOf(room) + 0.5, 100, text, FORMAT);
    EXPECT_EQ(linesOf(field), lines) << text;
    EXPECT_FALSE(field.overflows()) << text;
  }
}

TEST_F(Texts, AreAlignedInTheirBoxAndFollowChanges) {
  TextField field(200, 100, "Hi\nthere", FORMAT);
  EXPECT_NEAR((field.textBounds().center() - Vec2{100, 50}).length(), 0, 1e-9);
  field.format.hAlign = HAlign::right;
  field.format.vAlign = VAlign::bottom;
  field.format.leading = 6;
  EXPECT_DOUBLE_EQ(field.textBounds().right(), 200);
  EXPECT_DOUBLE_EQ(field.textBounds().y, 100 - (10 + 12 + 6));
  field.text = "";
  EXPECT_EQ(field.numLines(), 0);
}

TEST_F(Texts, TellWhenTheyOverflowAndShrinkOnlyAsFarAsNeeded) {
  for (const Vec2 box : {Vec2{widthOf("Unbelievable") * 0.8, 100}, Vec2{200, 8}}) {
    TextField field(box.x, box.y, "Unbelievable", FORMAT);
    EXPECT_TRUE(field.overflows());
    field.format.shrinkToFit = true;
    EXPECT_FALSE(field.overflows());
    EXPECT_EQ(field.numLines(), 1);
    EXPECT_THAT(field.fittedSize(), testing::AllOf(testing::Gt(7.5), testing::Le(8)));
  }
  EXPECT_TRUE(TextField(0, 0, "No room", {.font = "text", .shrinkToFit = true}).overflows());
}

TEST_F(Texts, AreKerned) { EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.1); }

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(decodeUtf8("añ细😀"), U"añ细😀");
  EXPECT_EQ(decodeUtf8("\x80z\xE7\xBBz\xFF\xC3"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
