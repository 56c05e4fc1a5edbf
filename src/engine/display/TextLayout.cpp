/*
 * Text is decoded and measured once in ems, then wrapped into lines at a width in ems, and last
 * scaled and aligned into pen positions. As the measures do not depend on the size, shrinking
 * repeats only the wrapping and the placing. Lines and paragraphs are spans into the measured
 * letters, so that vector must outlive them and stay unchanged.
 */
#include "engine/display/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/display/Utf8.h"
#include "platform/graphics/Typeface.h"

namespace engine {
namespace {

constexpr double LINE_PITCH = 1.2;
// Each retry is 4% smaller: 12 becomes 11.52, then about 11.06.
constexpr double SHRINK_STEP = 0.96;
constexpr double MIN_SIZE = 3;
// Keeps a text that fits exactly from wrapping, or from counting as too large, through rounding.
constexpr double TOLERANCE = 1e-6;

constexpr std::u32string_view NEVER_FIRST = U"，。、！？：；）》」』】”’…—,.!?:;)%»";
constexpr std::u32string_view NEVER_LAST = U"（《「『【“‘(«¿¡";

// A character with its measures in ems.
struct Letter {
  char32_t character;
  bool fromFallback;
  double kerning;  // Against the letter before it.
  double advance;
};

struct Line {
  std::span<const Letter> letters;
  double width;  // Ems.
};

struct Paragraphs {
  std::vector<Line> lines;
  bool cutWord = false;
};

bool isAmong(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }
// Everything from U+2E80 up counts, so kana, Hangul and most emoji break like Chinese characters.
bool isChinese(char32_t character) { return character >= 0x2E80; }

std::vector<Letter> measure(std::string_view text, const Font& font) {
  std::vector<Letter> letters;
  for (const char32_t character : decodeUtf8(text)) {
    // Other control characters vanish, so "\r\n" acts as a single newline.
    if (character < U' ') {
      if (character == U'\n') letters.push_back({character, false, 0, 0});
      continue;
    }
    // Stored as U+00A0, they escape the tests for U' ' by which lines are broken and trimmed.
    if (isAmong(character, U"\u00A0\u202F")) {  // Spaces that do not break. Not every face has them.
      letters.push_back({U'\u00A0', false, 0, font.face->advance(U' ')});
      continue;
    }
    // A character that neither face has stays with the main one.
    const bool fromFallback = font.fallback && !font.face->has(character) && font.fallback->has(character);
    const platform::Typeface& face = fromFallback ? *font.fallback : *font.face;
    // Kerning is a matter between two glyphs of one face, so a change of face starts without it.
    const bool kerned = !letters.empty() && letters.back().fromFallback == fromFallback &&
                        !isAmong(letters.back().character, U"\n\u00A0");
    letters.push_back({character, fromFallback,
                       kerned ? face.kerning(letters.back().character, character) : 0,
                       face.advance(character)});
  }
  return letters;
}

// Whether a line may start with the letter at `index`, which is above 0.
bool mayBreakBefore(std::span<const Letter> letters, std::size_t index) {
  const char32_t before = letters[index - 1].character;
  const char32_t after = letters[index].character;
  // These bans come first, so they also hold next to Chinese characters. As no line starts with a
  // space, spaces gather at the end of the line before, where lineOf trims them.
  if (after == U' ' || isAmong(after, NEVER_FIRST) || isAmong(before, NEVER_LAST)) return false;
  // A hyphen at the start or after a space stays with what follows: "a -5" does not break before
  // the 5, "well-known" may break before the k.
  const bool hyphen = before == U'-' && index > 1 && letters[index - 2].character != U' ';
  return before == U' ' || hyphen || isChinese(before) || isChinese(after);
}

Line lineOf(std::span<const Letter> letters) {
  while (!letters.empty() && letters.back().character == U' ') letters = letters.first(letters.size() - 1);
  // The first letter's kerning is against a letter on the line before, so it is taken off here to
  // cancel what the loop adds.
  double width = letters.empty() ? 0 : -letters.front().kerning;
  for (const Letter& letter : letters) width += letter.kerning + letter.advance;
  return {letters, width};
}

// How many letters go on the first line of a paragraph: always at least one, if there is one.
std::size_t lettersThatFit(std::span<const Letter> letters, double maxWidth, bool& cutWord) {
  std::size_t lastBreak = 0;
  double width = letters.empty() ? 0 : letters.front().advance;
  for (std::size_t index = 1; index < letters.size(); ++index) {
    if (mayBreakBefore(letters, index)) lastBreak = index;
    width += letters[index].kerning + letters[index].advance;
    // A space may stick out, as it is trimmed later. With letters of 0.5 em and a width of 2, "ab
    // cd" passes the limit at d and returns 3: "ab " goes on this line, "cd" on the next.
    if (width <= maxWidth + TOLERANCE || letters[index].character == U' ') continue;
    if (lastBreak > 0) return lastBreak;
    // No break was found, so the word is cut before the letter that does not fit. The index is at
    // least 1, which keeps wrap moving forward.
    cutWord = true;
    return index;
  }
  return letters.size();
}

Paragraphs wrap(std::span<const Letter> letters, double maxWidth) {
  Paragraphs result;
  while (!letters.empty()) {
    const auto newline = std::find_if(letters.begin(), letters.end(),
                                      [](const Letter& letter) { return letter.character == U'\n'; });
    std::span<const Letter> paragraph(letters.begin(), newline);
    // Also skips the newline; the last paragraph may have none, hence the minimum.
    letters = letters.subspan(std::min(paragraph.size() + 1, letters.size()));
    // Runs once even for an empty paragraph, which keeps blank lines: "a\n\nb" makes three lines,
    // while "a\n" makes one.
    do {
      const std::size_t count = lettersThatFit(paragraph, maxWidth, result.cutWord);
      result.lines.push_back(lineOf(paragraph.first(count)));
      paragraph = paragraph.subspan(count);
    } while (!paragraph.empty());
  }
  return result;
}

// How high above the baseline the middle of a line lies, in ems: that of its Chinese characters if it has
// any, whose face may set them lower or higher than the capitals of the Latin one.
double middleOf(std::span<const Letter> letters, const Font& font) {
  const auto chinese = std::find_if(letters.begin(), letters.end(),
                                    [](const Letter& letter) { return isChinese(letter.character); });
  if (chinese == letters.end()) return font.face->capHeight() / 2;
  return (chinese->fromFallback ? *font.fallback : *font.face).ideographMiddle();
}

TextLayout layOutAtSize(std::span<const Letter> letters, const Font& font, const TextFormat& format, Vec2 box,
                        double size) {
  const Paragraphs text = wrap(letters, box.x / size);
  TextLayout layout{.size = size, .lines = static_cast<int>(text.lines.size())};
  // Below, max_element needs at least one line to point to.
  if (text.lines.empty()) return layout;

  // Leading shrinks along with the letters: size 10 with leading 5, set at 9.6, gives 9.6 x 1.7 =
  // 16.32. layOutText has already turned away a format size of 0.
  const double pitch = size * (LINE_PITCH + format.leading / format.size);
  const double width =
      size * std::max_element(text.lines.begin(), text.lines.end(), [](const Line& a, const Line& b) {
               return a.width < b.width;
             })->width;
  const double height = size + pitch * (layout.lines - 1);
  layout.bounds = {(box.x - width) * shareOf(format.hAlign), (box.y - height) * shareOf(format.vAlign), width,
                   height};
  layout.overflows = text.cutWord || width > box.x + TOLERANCE || height > box.y + TOLERANCE;

  // The baseline lies below the middle of the line: at size 10 with a middle of 0.35 em, 8.5 below
  // the top. All lines share this offset, so their pitch stays even.
  Vec2 pen{0, layout.bounds.y + size * (0.5 + middleOf(letters, font))};
  for (const Line& line : text.lines) {
    pen.x = (box.x - size * line.width) * shareOf(format.hAlign);
    for (const Letter& letter : line.letters) {
      // Skipped for the first letter, to agree with the width from lineOf.
      if (&letter != &line.letters.front()) pen.x += size * letter.kerning;
      if (!isAmong(letter.character, U" \u00A0"))
        layout.glyphs.push_back({letter.character, letter.fromFallback, pen});
      pen.x += size * letter.advance;
    }
    pen.y += pitch;
  }
  return layout;
}

}  // namespace

// A size of 0 or less gives an empty layout. Shrinking stops before the size would fall below
// MIN_SIZE, so the result may still overflow.
TextLayout layOutText(std::string_view text, const Font& font, const TextFormat& format, Vec2 box) {
  if (format.size <= 0) return {};
  const std::vector<Letter> letters = measure(text, font);
  TextLayout layout = layOutAtSize(letters, font, format, box, format.size);
  while (format.shrinkToFit && layout.overflows && layout.size * SHRINK_STEP >= MIN_SIZE) {
    layout = layOutAtSize(letters, font, format, box, layout.size * SHRINK_STEP);
  }
  return layout;
}

}  // namespace engine
