// The sentences that the game builds of its texts take the marks of their language.
#include <gmock/gmock.h>

#include "drive/MenuPopUps.h"
#include "drive/Session.h"
#include "engine/display/TextField.h"
#include "engine/display/Utf8.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/States/QuickStart.h"

namespace game {
namespace {

// Covers the main block of ideographs only. Chinese punctuation such as U+3002 and the full-width
// U+FF1A lies outside it, so a correct mark is never taken for a character.
bool isHan(char32_t character) { return character >= 0x4E00 && character <= 0x9FFF; }

// A Latin mark that follows a Chinese character, or precedes one.
bool hasLatinMarkInChinese(std::string_view text) {
  // Decoded first, so that an index steps over whole characters: a Han character takes three bytes
  // in UTF-8.
  const std::u32string characters = engine::decodeUtf8(text);
  const std::u32string_view marks = U".,:;!?()";
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (marks.find(characters[i]) == std::u32string_view::npos) continue;
    // Spaces are skipped on both sides, so a mark set apart by them still counts. With two Han
    // characters, a space, a colon and a 5, the colon is at 3, before falls to 2, and the
    // character at 1 is Han: the text is rejected. The point in "1.5" touches digits only and
    // passes.
    std::size_t before = i, after = i + 1;
    while (before > 0 && characters[before - 1] == U' ') --before;
    while (after < characters.size() && characters[after] == U' ') ++after;
    if ((before > 0 && isHan(characters[before - 1])) ||
        (after < characters.size() && isHan(characters[after]))) {
      return true;
    }
  }
  return false;
}

TEST(PunctuationTest, EachLanguageJoinsEndsAndBracketsWithItsOwnMarks) {
  drive::Session session({.language = "en"});
  QuickStart::startUp();
  struct Case {
    const char* language;
    std::string_view fullStop;
    const char* labelled;
    const char* bracketed;
  };
  for (const Case& test : {Case{"en", ".", "SOUND: ON", "(aside)"}, Case{"fr", ".", "SOUND: ON", "(aside)"},
                           Case{"zh", "\u3002", "SOUND\uFF1AON", "\uFF08aside\uFF09"}}) {
    // The language changes within the running session, so the marks must follow it without a
    // restart.
    GameData::getInstance().setCurrentLang(test.language);
    EXPECT_EQ(Traduction::fullStop(), test.fullStop) << test.language;
    EXPECT_EQ(Traduction::labelled("SOUND", "ON"), test.labelled) << test.language;
    EXPECT_EQ(Traduction::bracketed("aside"), test.bracketed) << test.language;
  }
}

TEST(PunctuationTest, NoChineseTextOfTheMenusAndTheirPopUpsHasALatinMark) {
  drive::Session session({.language = "zh"});
  const auto expectChineseMarks = [&](std::string_view where) {
    std::size_t texts = 0;
    for (const TextField* field : session.app().stage.findVisible<TextField>()) {
      EXPECT_FALSE(hasLatinMarkInChinese(field->text)) << where << ": " << field->text;
      ++texts;
    }
    // Without this, a screen on which no text field was found would pass with nothing checked.
    EXPECT_GT(texts, 0U) << where;
  };
  for (const char* popUp : {"PopUpWONCOINS", "PopUpSETTINGS", "PopUpDIFFICULTY"}) {
    ASSERT_TRUE(drive::openMenuPopUp(session, popUp));
    expectChineseMarks(popUp);
  }
  session.open(ScreenId::AchievementsState);
  expectChineseMarks("AchievementsState");
}

}  // namespace
}  // namespace game
