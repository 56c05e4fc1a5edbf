/*
 * Fills a store card for one pyjama: the hero in that outfit, its translated texts and a button.
 * The id names the clips and text keys, and decides whether the button gets a price, is hidden, or
 * is left as it is for an unlocked pyjama. Later changes of pose play another clip on the same
 * sequence.
 */
#include "game/General/Store/StoreItemPyjamas.h"

#include "game/General/CoinManager.h"
#include "game/General/GameData.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

using Traduction::getTrad;

constexpr Pyjama REWARD_ONLY = Pyjama::classic_dede;

std::string clipOf(Pyjama id, std::string_view pose) {
  return fmt::format("tobrino/{}/tobrino_{}", id, pose);
}

}  // namespace

// The header declares id before tobrino_, so id is already set when clipOf reads it in this list.
StoreItemPyjamas::StoreItemPyjamas(Pyjama pyjama)
    : StoreItem(StoreKind::pyjamas),
      id(pyjama),
      tobrino_(items.add<AnimationSequence>(globalJuggler(), atlas("pyjamas"), clipOf(id, "idle"), true)) {
  MenuKit::center(tobrino_, belowMiddle(-54), 0.8);
  txtName.text = getTrad(fmt::format("pyjama_title_{}", id));
  txtDesc.text = getTrad(fmt::format("pyjama_desc_{}{}", id, id == Pyjama::classic ? "_mobile" : ""));
  btnBuy.changeUpgradeText(getTrad("unlock"));
  btnBuy.setPyjamas();

  if (GameData::getInstance().isPyjamaUnlocked(id)) return;
  if (id == REWARD_ONLY) {
    // This pyjama has no price to ask for, so its condition stands in place of the button.
    btnBuy.visible = false;
    MenuKit::addText(items, {260, 60}, aboveBottom(50),
                     {.font = Main::fontText, .size = 9, .color = Constants::FONT_GREEN},
                     getTrad(fmt::format("pyjama_condition_{}", id)));
  } else {
    btnBuy.setPrice(CoinManager::getInstance().getPyjamaPrice(id));
  }
}

void StoreItemPyjamas::animate() { tobrino_.play(clipOf(id, "res"), true); }

void StoreItemPyjamas::rest() { tobrino_.play(clipOf(id, "idle"), true); }

}  // namespace game
