/*
 * Builds one of several cards for a power-up from its state in GameData: a mystery, the basic
 * weapon with its charges, or a power-up with a level bar or a locked plate. The button then
 * offers an upgrade or, for a weapon still locked, the purchase. After construction updateLevel()
 * renews the offer, and endedTrembling() brings the bar and the picture up to date with a flash
 * that update() fades.
 */
#include "game/General/Store/StoreItemPowerups.h"

#include "game/General/CoinManager.h"
#include "game/General/GameData.h"
#include "game/General/PowerUpBox.h"
#include "game/General/Store/PULevelBar.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

using namespace MenuKit;
using Traduction::getTrad;

constexpr Vec2 PICTURE_AT{110, 126};
constexpr Color ON_LIGHT_PLATE = 0x03201E;
constexpr Color TAG_COLOR = 0xA3FF8F;
constexpr Color MYSTERY_TINT = 0x333333;
constexpr Color CHAINED_TINT = 0x555555;
constexpr Color FOR_SALE_TINT = 0xFF0000;
constexpr double FLASH_FADE = 0.04;  // A frame.

GameData& data() { return GameData::getInstance(); }

}  // namespace

StoreItemPowerups::StoreItemPowerups(PowerUpId powerUp)
    : StoreItem(StoreKind::powerups),
      id(powerUp),
      img_(addImage(items, fmt::format("power_up_{}", id), PICTURE_AT)) {
  const bool unlocked = data().isPowerUpUnlocked(id);
  // A locked power-up that is not for sale ends here, without texts, level bar or a handler for
  // the trembling.
  if (!unlocked && !Utils::isInArray(GameData::BUYABLE_WEAPONS, id)) {
    makeMystery();
    return;
  }

  createTexts();
  if (id == PowerUpId::wpNormal) {
    createCharges();
  } else {
    createLevel();
  }

  // Only createLevel() makes a bar, and only for an upgradable power-up, so this must come after
  // it. The basic weapon and the power-ups that cannot be upgraded show no button.
  btnBuy.visible = puLevelBar_ != nullptr;
  btnBuy.setPosition(308, 215);
  btnBuy.setPowerups();
  if (unlocked) {
    offerUpgrade();
  } else {
    offerWeapon();
  }
  tremble_.onEnd.add(*this, [this] { endedTrembling(); });
}

void StoreItemPowerups::makeMystery() {
  btnBuy.visible = false;
  filter.saturation = -1;
  bg.color = MYSTERY_TINT;
  img_.color = BLACK;
  addText(items, {60, 60}, PICTURE_AT,
          {.font = Constants::FONT_TITLE, .size = 40, .color = Constants::FONT_BLUE}, "?");
}

void StoreItemPowerups::createTexts() {
  txtName.text = Main::getPowerUpFakeNameFromNumber(numberOf(id));
  txtName.box.x = 272;
  center(txtName, {186, txtName.y});

  txtDesc.text = getTrad(fmt::format("description_{}", id));
  txtDesc.box = {197, 100};
  txtDesc.format.color = WHITE;
  txtDesc.format.hAlign = HAlign::left;
  txtDesc.format.vAlign = VAlign::top;
  center(txtDesc, {313, 102});

  // Beside the power-up's box; the basic weapon has none.
  const double middle = id == PowerUpId::wpNormal ? 110.5 : 82.1;
  const auto addLine = [&](double top, double size, Color color, const std::string& key) {
    addText(items, {116, 16}, {middle, top},
            {.font = Main::fontTitle, .size = size, .color = color, .shrinkToFit = true}, getTrad(key))
        .scaleY = 0.9;
  };
  addLine(212, 8, Constants::FONT_GREEN, "type");
  addLine(224, 14, Constants::FONT_LIGHTBLUE, fmt::format("type_{}", Main::getPowerUpTypeFromName(id)));
}

// Each charge reached adds its overlay and tag: at charge level 2 the tags are "XC01" and "XC02".
// TAGS_AT has room for two, and at() throws for a third.
void StoreItemPowerups::createCharges() {
  constexpr std::array TAGS_AT{Vec2{300, 134}, Vec2{388, 196}};
  bg.texture = texture("container_item_powerups_normal");
  for (int level = 1; level <= data().chargeLevel(); ++level) {
    items.add<Image>(texture(fmt::format("charge_overlay_{}", level)));
    addText(items, {48, 16}, TAGS_AT.at(level - 1),
            {.font = Constants::FONT_TITLE, .size = 13, .color = TAG_COLOR}, fmt::format("XC{:02}", level));
  }
  // Without a charge the card keeps the bare background, with no heading or description for
  // charges.
  if (data().chargeLevel() == 0) return;
  addText(items, {56, 14}, {238, 124},
          {.font = Main::fontText, .size = 10, .color = ON_LIGHT_PLATE, .shrinkToFit = true},
          getTrad("charges"));
  addText(items, {197, 30}, {310, 162},
          {.font = Main::fontText, .size = 8, .color = Constants::FONT_LIGHTBLUE},
          getTrad("unlocked_desc_charge1"));
}

void StoreItemPowerups::createLevel() {
  items.add<PowerUpBox>(id, "tobrino_spritesheet_powerups").setPosition(146, 203.5);
  // Leaving puLevelBar_ unset for the others is what hides their button in the constructor.
  if (data().isPowerUpUpgradable(id)) {
    puLevelBar_ = &center(items.add<PULevelBar>(data().getPowerUpLevel(id)), {307, 173});
    return;
  }
  const Image& plate = addImage(items, "upgrade_locked", {309, 195});
  addText(items, {120, 24}, plate.position(),
          {.font = Main::fontTitle, .size = 16, .color = ON_LIGHT_PLATE, .shrinkToFit = true},
          getTrad("not_upgradable"));
}

void StoreItemPowerups::offerUpgrade() {
  // At the highest level there is no next price to ask for, so the button turns into the completed
  // one and takes no more touches.
  if (data().isPowerUpMaxed(id)) return btnBuy.setPowerUpsCompleted();
  btnBuy.setPrice(CoinManager::getInstance().getPowerUpUpgradePrice(id));
  btnBuy.changeUpgradeText(getTrad("upgrade"));
  btnBuy.changeAddedText(Main::getPowerUpUpgradeActionFromNumber(numberOf(id)));
}

// The chains, the dark picture and the red button set here are what endedTrembling() undoes.
void StoreItemPowerups::offerWeapon() {
  img_.color = CHAINED_TINT;
  imgChains_ = &addImage(items, "lock_chains", PICTURE_AT);
  btnBuy.setColor(FOR_SALE_TINT);
  btnBuy.setPrice(CoinManager::getInstance().getPowerUpBuyPrice(id));
  btnBuy.changeUpgradeText(getTrad("unlock"));
  btnBuy.changeAddedText(getTrad("new_weapon"));
}

// Only the button changes at once. The bar keeps showing the old level until endedTrembling().
void StoreItemPowerups::updateLevel() {
  offerUpgrade();
  animateUpgrade();
}

// Reads the level afresh from GameData, so the new level must be stored there by now. It needs a
// level bar, which a mystery or the basic weapon does not have.
void StoreItemPowerups::endedTrembling() {
  puLevelBar_->updateLevel(data().getPowerUpLevel(id));
  filter.brightness = 1;
  // The rest turns a card that was for sale into an upgradable one. It uses imgChains_, which
  // offerWeapon() sets.
  if (!canBeBought()) return;
  imgChains_->visible = false;
  img_.color = WHITE;
  btnBuy.setColor(WHITE);
  offerUpgrade();
}

// The flash fades from 1 to 0 in 25 calls, 0.04 at a time, and the lower bound keeps rounding from
// taking it below 0.
void StoreItemPowerups::update() {
  tremble_.update();
  filter.brightness = std::max(filter.brightness - FLASH_FADE, 0.0);
}

}  // namespace game
