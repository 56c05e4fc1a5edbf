/*
 * Lays out one button per entry of a fixed table and opens the chosen store's screen, handing it
 * the owner as the screen to go back to. The table's word serves twice, for the picture and as the
 * translation key.
 */
#include "game/States/MenuPopUps/PopUpOPENSTORES.h"

#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

struct Store {
  std::string_view word;  // The key of its label, and the end of its picture's name.
  ScreenId screen;
  int column;
};
constexpr Store STORES[]{{"pyjamas", ScreenId::PyjamasState, -1},
                         {"coins", ScreenId::CoinsState, 0},
                         {"powerups", ScreenId::PowerUpsState, 1}};
constexpr double GAP = 5;
constexpr double LABEL_HEIGHT = 47;

}  // namespace

PopUpOPENSTORES::PopUpOPENSTORES(ScreenId owner) : MenuPopUp(Kind::chooser, Guard::brief) {
  for (const Store& store : STORES) {
    Button& button = MenuKit::addButton(box, fmt::format("btn_popup_{}", store.word), {}, 1);
    // The column can be applied only once the button's width is known: -1, 0 and 1 give minus one
    // step, 0 and plus one step, a step being the width plus 5.
    button.x = store.column * (button.width() + GAP);
    // updateLang() reads the translation key back from the name.
    button.name = store.word;
    button.setTextBounds({0, button.height() - LABEL_HEIGHT, button.width(), LABEL_HEIGHT});
    button.onTriggered.add(*this, [screen = store.screen, owner] {
      playSound("menu_select");
      openScreen(screen, {.backClass = owner});
    });
    buttons_.push_back(&button);
  }
  updateLang();
}

void PopUpOPENSTORES::show() {
  if (!showing()) open();
}

void PopUpOPENSTORES::updateLang() {
  for (Button* button : buttons_) {
    button->label.format = {.font = Main::fontText, .size = 13, .color = Constants::FONT_GREEN};
    button->label.text = Traduction::getTrad(button->name);
  }
}

}  // namespace game
