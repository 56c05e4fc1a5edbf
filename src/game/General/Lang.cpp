/*
 * Turns a language code into the current language and sets the shared font names in Main to match:
 * one font for everything in Chinese, separate ones otherwise.
 */
#include "game/General/Lang.h"

#include "game/General/GameData.h"
#include "game/Main.h"

namespace game {

Lang::Lang() { setCurrentLang(Main::getInstance().machine.device().language); }

void Lang::setCurrentLang(std::string_view code) {
  current_ = fromText<Language>(code).value_or(FALLBACK);
  const bool latin = current_ != Language::zh;
  Main::fontText = latin ? Constants::FONT_TEXT : Constants::FONT_ALT;
  Main::fontTitle = latin ? Constants::FONT_TITLE : Constants::FONT_ALT;
  Main::fontSpecialHud = latin ? Constants::FONT_HUD : Constants::FONT_ALT;
}

void Lang::advanceLang(bool back) {
  constexpr auto LANGUAGES = allOf<Language>();
  constexpr int COUNT = LANGUAGES.size();
  // Adding COUNT - 1 steps back without a negative remainder: with 5 languages, 0 becomes 4.
  const int next = (numberOf(current_) + (back ? COUNT - 1 : 1)) % COUNT;
  GameData::getInstance().setCurrentLang(toText(LANGUAGES[next]));
}

}  // namespace game
