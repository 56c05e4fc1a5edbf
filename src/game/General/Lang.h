// The current language, and the fonts that suit it.
#pragma once

#include "game/General/Singleton.h"
#include "game/Words.h"

namespace game {

class Lang : public Singleton<Lang> {
 public:
  static constexpr Language FALLBACK = Language::en;

  [[nodiscard]] Language currentLang() const { return current_; }
  // An unsupported code gives the fallback. Saves nothing: see GameData::setCurrentLang.
  void setCurrentLang(std::string_view code);

  // Moves to the next language, or the previous one, and saves the choice.
  void advanceLang(bool back = false);

 private:
  friend Singleton;
  // Starts in the device's language.
  Lang();

  Language current_ = FALLBACK;
};

}  // namespace game
