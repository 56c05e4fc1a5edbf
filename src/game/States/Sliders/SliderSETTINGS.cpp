/*
 * Fills the settings column and ties each button to its action. The language, sound and music
 * pictures come from the same helpers at construction and after a press, so a button is redrawn
 * from the stored setting and keeps no state of its own.
 */
#include "game/States/Sliders/SliderSETTINGS.h"

#include "game/General/GameData.h"
#include "game/General/Lang.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/NavigationState.h"

namespace game {
namespace {

// The result is dereferenced unchecked, so these buttons may only be pressed while a
// NavigationState is the current screen.
NavigationState& screen() { return *Main::currentScreen<NavigationState>(); }

// Any other volume counts as off.
bool soundIsOn() { return GameData::getInstance().soundVolume.get() == 1; }
bool musicIsOn() { return GameData::getInstance().musicVolume.get() == 1; }

std::string flagPicture() { return fmt::format("flag_{}", Lang::getInstance().currentLang()); }
std::string_view soundPicture() { return soundIsOn() ? "menu_sound_on" : "menu_sound_off"; }
std::string_view musicPicture() { return musicIsOn() ? "menu_music_on" : "menu_music_off"; }

}  // namespace

SliderSETTINGS::SliderSETTINGS() {
  addButton("btn_info").onTriggered.add(*this, [] {
    MenuKit::playClick();
    openScreen(ScreenId::CreditsState, {.backClass = screen().id});
  });

  Button& language = addButton(flagPicture());
  language.onTriggered.add(*this, [&language] {
    Lang::getInstance().advanceLang();
    // flagPicture() reads the current language, so this has to follow advanceLang().
    language.setUpState(texture(flagPicture()));
    MenuKit::playClick();
    screen().updateLang();
  });

  Button& sound = addButton(soundPicture());
  sound.onTriggered.add(*this, [&sound] {
    // A stored volume of 0.5 counts as off, so a press sets 1 and the next one sets 0.
    Main::changeSound(soundIsOn() ? 0 : 1);
    sound.setUpState(texture(soundPicture()));
    playSound("button_click2");
  });

  Button& music = addButton(musicPicture());
  music.onTriggered.add(*this, [&music] {
    Main::changeMusic(musicIsOn() ? 0 : 1);
    music.setUpState(texture(musicPicture()));
    MenuKit::playClick();
  });
}

}  // namespace game
