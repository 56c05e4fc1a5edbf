#include <gmock/gmock.h>

#include "engine/display/DisplayFixtures.h"
#include "engine/display/TextField.h"
#include "engine/display/Utf8.h"
#include "platform/graphics/Typeface.h"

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

// The box of the ink of a field's glyphs as they are drawn `pixelsPerUnit` to a unit, in the field's units.
Rect inkOf(const TextField& field, const Font& font, double pixelsPerUnit) {
  const TextLayout& layout = field.layout();
  const int pixelSize = static_cast<int>(std::lround(layout.size * pixelsPerUnit));
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const platform::GlyphBitmap glyph =
        (placed.fromFallback ? *font.fallback : *font.face).rasterise(placed.character, pixelSize, 0);
    const Vec2 corner = placed.pen * pixelsPerUnit + Vec2{double(glyph.left), double(glyph.top)};
    left = std::min(left, corner.x);
    top = std::min(top, corner.y);
    right = std::max(right, corner.x + glyph.bitmap.width);
    bottom = std::max(bottom, corner.y + glyph.bitmap.height);
  }
  return {left / pixelsPerUnit, top / pixelsPerUnit, (right - left) / pixelsPerUnit,
          (bottom - top) / pixelsPerUnit};
}

TEST_F(Texts, StandInTheMiddleOfTheirBoxByTheInkOfTheirOwnFace) {
  // A menu's bar at 720 pixels high: 22 units, two pixels to a unit.
  constexpr Vec2 BAR{200, 22};
  constexpr double PIXELS_PER_UNIT = 2;
  // The square by which Chinese is centred is kept in the font, whether a text uses it or not.
  ASSERT_TRUE(fonts.get("text")->fallback->has(U'\u56FD'));
  for (const std::string text : {"OPTIONS", "选项", "音效", "分辨率：1280 X 720", "制作信息"}) {
    for (const double size : {9.0, 12.0, 18.0}) {
      const TextField field(BAR.x, BAR.y, text, {.font = "text", .size = size});
      const Rect ink = inkOf(field, *fonts.get("text"), PIXELS_PER_UNIT);
      // Within a pixel.
      EXPECT_NEAR(ink.center().y, BAR.y / 2, 1 / PIXELS_PER_UNIT) << text << " at " << size;
      EXPECT_NEAR(ink.center().x, BAR.x / 2, 1 / PIXELS_PER_UNIT) << text << " at " << size;
    }
  }
}

TEST_F(Texts, AreKerned) { EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.1); }

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(decodeUtf8("añ细😀"), U"añ细😀");
  EXPECT_EQ(decodeUtf8("\x80z\xE7\xBBz\xFF\xC3"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD");
}

// An outline is the glyph grown by a disc rolled along its edge: each pixel takes the most that the disc
// round any inked pixel gives it, the disc reaching a pixel further where that one is inked the more.
// Measured here pixel against pixel, for letters large and small.
TEST_F(Texts, AnOutlineIsTheGlyphGrownByADiscRolledAlongItsEdge) {
  struct Case {
    const platform::Typeface& face;
    int pixelSize;
    char32_t character;
    double radius;
  };
  std::vector<Case> cases;
  for (const int pixelSize : {14, 60, 128}) {
    for (const char32_t character : {U'G', U'!', U'8'}) {
      cases.push_back({*fonts.get("title")->face, pixelSize, character, 0.1 * pixelSize});
    }
  }
  // An outline thinner than a pixel, and a pixel of faint ink between four of full ink, which its own disc
  // leaves short of full.
  cases.push_back({*fonts.get("text")->fallback, 9, U'\u4E24', 0.07 * 9});
  for (const auto& [face, pixelSize, character, radius] : cases) {
    ASSERT_TRUE(face.has(character)) << static_cast<int>(character);
    const platform::GlyphBitmap plain = face.rasterise(character, pixelSize, 0);
    const platform::GlyphBitmap outlined = face.rasterise(character, pixelSize, radius);
    const int reach = static_cast<int>(std::ceil(radius));
    const platform::Bitmap& ink = plain.bitmap;
    ASSERT_EQ(outlined.bitmap.width, ink.width + 2 * reach);
    ASSERT_EQ(outlined.bitmap.height, ink.height + 2 * reach);
    EXPECT_EQ(outlined.left, plain.left - reach);
    const auto alphaAt = [&ink](int x, int y) {
      return x < 0 || y < 0 || x >= ink.width || y >= ink.height ? 0 : ink.at(x, y).alpha;
    };
    int wrong = 0;
    for (int y = 0; y < outlined.bitmap.height; ++y) {
      for (int x = 0; x < outlined.bitmap.width; ++x) {
        std::uint8_t most = 0;
        for (int sourceY = y - 2 * reach; sourceY <= y; ++sourceY) {
          for (int sourceX = x - 2 * reach; sourceX <= x; ++sourceX) {
            const double coverage = alphaAt(sourceX, sourceY) / 255.0;
            if (coverage == 0) continue;
            const int dx = x - reach - sourceX;
            const int dy = y - reach - sourceY;
            // An inked pixel with ink all round it gives only itself: its neighbours give the rest.
            const bool deep = sourceX > 0 && sourceY > 0 && sourceX + 1 < ink.width &&
                              sourceY + 1 < ink.height &&
                              std::min({alphaAt(sourceX - 1, sourceY), alphaAt(sourceX + 1, sourceY),
                                        alphaAt(sourceX, sourceY - 1), alphaAt(sourceX, sourceY + 1)}) == 255;
            if (deep && (dx != 0 || dy != 0)) continue;
            const double given = std::clamp(radius + coverage - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
            most = std::max(most, static_cast<std::uint8_t>(255 * given));
          }
        }
        wrong += outlined.bitmap.at(x, y).alpha != most;
      }
    }
    EXPECT_EQ(wrong, 0) << "size " << pixelSize << ", character " << static_cast<int>(character);
  }
}

}  // namespace
}  // namespace engine
