/*
 * Fills a store card with the picture, name and amount of one coin offer, and labels its button as
 * a free video instead of a price. The large amount stands in the description's field.
 */
#include "game/General/Store/StoreItemCoins.h"

#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/States/MenuKit.h"

namespace game {

using Traduction::getTrad;

StoreItemCoins::StoreItemCoins(CoinOffer offer) : StoreItem(StoreKind::coins) {
  MenuKit::addImage(items, fmt::format("coin_tier_{}", numberOf(offer)), belowMiddle(-24));
  txtName.text = getTrad(toText(offer));

  txtDesc.text = CoinManager::transformIntCoinsToString(CoinManager::getInstance().getCoinReward(offer));
  txtDesc.format.font = Constants::FONT_TITLE;
  txtDesc.format.size = 30;
  txtDesc.setPosition(aboveBottom(86));
  // Placed from the description, so it must come after setPosition(): 86 above the bottom less 21
  // puts it at 65.
  MenuKit::addText(items, {70, 12}, txtDesc.position() + Vec2{0, 21},
                   {.font = Main::fontText, .size = 10, .color = txtDesc.format.color}, getTrad("coins"));

  btnBuy.label.text = getTrad("free");
  btnBuy.changeUpgradeText(getTrad("watch_video"));
  btnBuy.setCoins();
}

}  // namespace game
