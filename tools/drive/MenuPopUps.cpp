/*
 * Opens a fresh main menu in a prepared state and brings up one pop-up by name. Pages of the
 * computer version are shown by direct calls, the others by tapping buttons as a player would.
 * Both tables are searched before the menu is opened, so an unknown name changes nothing.
 */
#include "drive/MenuPopUps.h"

#include "drive/Driver.h"
#include "game/General/GameData.h"
#include "game/States/NavigationStates/MenuState.h"
#include "game/States/QuickStart.h"

namespace drive {
namespace {

// Run before each tap and before a page is shown, so that the menu has come to rest.
constexpr int FRAMES_TO_SETTLE = 100;

struct PopUp {
  std::string_view name;
  // Pictures of the buttons to tap, in order. Unused places stay empty; they tap nothing but still
  // take their settling frames, so `PopUpUPDATE` gets 200 frames and no tap.
  std::array<std::string_view, 2> taps;
};

constexpr PopUp POP_UPS[] = {
    {"PopUpUPDATE", {}},
    {"PopUpALERT", {"btn_rateme"}},
    {"PopUpOPENSTORES", {"btn_stores_big"}},
    {"PopUpDIFFICULTY", {"btn_play"}},
    {"PopUpWONCOINS", {"container_dailygift"}},
    {"PopUpCOINSWATCHVIDEO", {"container_dailygift", "btn_accept"}},
};

// The pages of the computer version, on a menu that is built with them.
struct DesktopPage {
  std::string_view name;
  void (*show)(game::MenuState&);
};

constexpr DesktopPage DESKTOP_PAGES[] = {
    {"PopUpSETTINGS", [](game::MenuState& menu) { menu.showPopUpSettings(); }},
    {"PopUpCONTROLS",
     [](game::MenuState& menu) {
       menu.showPopUpSettings();
       menu.showPopUpControls();
     }},
    {"PopUpRESOLUTION",
     [](game::MenuState& menu) {
       menu.showPopUpSettings();
       menu.showPopUpResolution();
     }},
    {"PopUpMODE", [](game::MenuState& menu) { menu.showPopUpMode(); }},
};

// The data is set before the menu opens, so that the new screen finds it in place. The update flag
// is written both ways, or a call for `PopUpUPDATE` would leave it on for the next one.
void openMenu(Driver& session, bool showUpdate, bool withDesktopPages) {
  game::QuickStart::startUp();
  auto& data = game::GameData::getInstance();
  data.levelSelectionUnlocked.hold(true);
  data.dateLastGift.hold({});
  data.showPopUpUpdate_3_6 = showUpdate;
  session.open(game::ScreenId::MenuState, {.desktop = {.built = withDesktopPages}});
}

}  // namespace

bool openMenuPopUp(Driver& session, std::string_view name) {
  if (const auto* page = std::find_if(std::begin(DESKTOP_PAGES), std::end(DESKTOP_PAGES),
                                      [name](const DesktopPage& page) { return page.name == name; });
      page != std::end(DESKTOP_PAGES)) {
    openMenu(session, false, true);
    session.frames(FRAMES_TO_SETTLE);
    page->show(session.screen<game::MenuState>());
    return true;
  }
  const auto* popUp = std::find_if(std::begin(POP_UPS), std::end(POP_UPS),
                                   [name](const PopUp& popUp) { return popUp.name == name; });
  if (popUp == std::end(POP_UPS)) return false;

  openMenu(session, name == "PopUpUPDATE", false);
  for (const std::string_view button : popUp->taps) {
    session.frames(FRAMES_TO_SETTLE);
    if (!button.empty()) session.tapButton(button);
  }
  return true;
}

}  // namespace drive
