/*
 * Builds the parts that store cards share, with the background and button pictures chosen by the
 * store's kind. The background comes first because aboveBottom() reads its size, both for the
 * description and for the button.
 */
#include "game/General/Store/StoreItem.h"

#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {

StoreItem::StoreItem(StoreKind type)
    : bg(add<Image>(texture(fmt::format("container_item_{}", type)))),
      txtName(MenuKit::addText(
          *this, {182, 20}, {140, 21},
          {.font = Main::fontText, .size = 14, .color = Constants::FONT_YELLOW, .shrinkToFit = true})),
      txtDesc(MenuKit::addText(*this, {260, 60}, aboveBottom(80),
                               {.font = Main::fontText, .size = 8, .color = Constants::FONT_LIGHTBLUE})),
      items(add<Sprite>()),
      btnBuy(add<ButtonBuy>(texture(fmt::format("btn_buy_{}", type)))) {
  pivotX = bg.width() / 2;
  pivotY = bg.height() / 2;
  btnBuy.setPosition(aboveBottom(35));
}

}  // namespace game
