#include "drive/MenuPopUps.h"

#include "drive/Session.h"
#include "game/General/GameData.h"
#include "game/States/QuickStart.h"

namespace drive {
namespace {

constexpr int FRAMES_TO_SETTLE = 100;

struct PopUp {
  std::string_view name;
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

}  // namespace

bool openMenuPopUp(Session& session, std::string_view name) {
  const auto* popUp = std::ranges::find(POP_UPS, name, &PopUp::name);
  if (popUp == std::end(POP_UPS)) return false;

  game::QuickStart::startUp();
  auto& data = game::GameData::getInstance();
  data.levelSelectionUnlocked.hold(true);
  data.dateLastGift.hold({});
  data.showPopUpUpdate_3_6 = name == "PopUpUPDATE";
  session.open(game::ScreenId::MenuState);
  for (const std::string_view button : popUp->taps) {
    session.frames(FRAMES_TO_SETTLE);
    if (!button.empty()) session.tapButton(button);
  }
  return true;
}

}  // namespace drive
