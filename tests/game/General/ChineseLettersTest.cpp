// Chinese is drawn as boldly as the Latin titles.
#include <gmock/gmock.h>

#include "drive/MenuPopUps.h"
#include "drive/Session.h"
#include "engine/display/TextField.h"
#include "game/Constants.h"
#include "game/States/QuickStart.h"
#include "platform/graphics/Typeface.h"

namespace game {
namespace {

// The main block of Chinese characters. Latin letters, digits and punctuation fall outside it and
// are not checked.
bool isHan(char32_t character) { return character >= 0x4E00 && character <= 0x9FFF; }

TEST(ChineseLettersTest, ComeFromTheHeavyFaceWithTheInkOfTheTitles) {
  drive::Session session({.language = "zh"});
  QuickStart::startUp();
  const FontBook& fonts = session.app().stage.fonts;
  const double titleInk = fonts.get(Constants::FONT_TITLE)->outline;
  // Checks every visible Chinese glyph on the current screen. A glyph may come from the font's own
  // face or from its fallback, so the name is asked of the one that drew it; the outline belongs
  // to the font and must equal that of the title font.
  const auto expectHeavy = [&](std::string_view where) {
    int characters = 0;
    for (const TextField* field : session.app().stage.findVisible<TextField>()) {
      if (field->text.empty()) continue;
      const Font& font = *fonts.get(field->format.font);
      for (const PlacedGlyph& glyph : field->layout().glyphs) {
        if (!isHan(glyph.character)) continue;
        ++characters;
        EXPECT_EQ((glyph.fromFallback ? font.fallback : font.face)->name(), "Noto Sans CJK SC Black")
            << where << ": " << field->text;
        EXPECT_DOUBLE_EQ(font.outline, titleInk) << where << ": " << field->text;
      }
    }
    // Without a least number, a screen that shows no Chinese would pass unchecked.
    EXPECT_GT(characters, 10) << where;
  };
  for (const char* popUp : {"PopUpSETTINGS", "PopUpDIFFICULTY"}) {
    ASSERT_TRUE(drive::openMenuPopUp(session, popUp));
    expectHeavy(popUp);
  }
  session.open(ScreenId::AchievementsState);
  expectHeavy("AchievementsState");
}

}  // namespace
}  // namespace game
