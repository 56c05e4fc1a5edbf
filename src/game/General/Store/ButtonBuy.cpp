/*
 * Lays out the price, the coin and two lines of text over a button picture, and swaps them for a
 * single word once there is nothing left to pay. A store first picks its layout with setCoins(),
 * setPyjamas() or setPowerups(), then fills in the texts. Heights are taken from faceMiddle(), so
 * they follow the picture in use at the time of the call.
 */
#include "game/General/Store/ButtonBuy.h"

#include "game/General/CoinManager.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr double KEY_DEPTH = 5;
constexpr double LINE_INDENT = 12;
constexpr double PRICE_HEIGHT = 20;
constexpr double COIN_SCALE = 0.8;
constexpr double COIN_FROM_RIGHT = 31;  // Clear of the price's last digit.
constexpr Color EQUIP_COLOR = 0x1C632C;
constexpr Color COMPLETED_COLOR = 0x03201E;

TextField& addLine(Sprite& overlay, Vec2 box, double size) {
  auto& line = MenuKit::addText(overlay, box, {LINE_INDENT, 0},
                                {.font = Main::fontText,
                                 .size = size,
                                 .color = Constants::FONT_YELLOW,
                                 .hAlign = HAlign::left,
                                 .shrinkToFit = true});
  line.alignPivot(HAlign::left);
  return line;
}

}  // namespace

// The coin's x comes from the width of this first picture and is not worked out again. Its y stays
// 0 until placePrice() sets it.
ButtonBuy::ButtonBuy(Texture picture)
    : Button(std::move(picture)),
      upgradeTxt_(addLine(overlay, {120, 16}, 16)),
      addedTxt_(addLine(overlay, {100, 14}, 8)),
      imgCoin_(MenuKit::addImage(overlay, "coin", {upState().width() - COIN_FROM_RIGHT, 0}, COIN_SCALE)) {
  alignPivot();
  label.format = {
      .font = Constants::FONT_TEXT, .size = 14, .color = Constants::FONT_GREEN, .hAlign = HAlign::right};
  upgradeTxt_.y = faceMiddle();
}

// A picture 45 high has a face of 40, whose middle is at 20.
double ButtonBuy::faceMiddle() const { return (upState().height() - KEY_DEPTH) / 2; }

void ButtonBuy::setPrice(int coins) { label.text = CoinManager::transformIntCoinsToString(coins); }

// The price is aligned right, so it ends `rightMargin` from the right edge. With the pyjamas' 43
// that is 12 short of the coin's x, which lies 31 from the edge.
void ButtonBuy::placePrice(double rightMargin, double middle) {
  setTextBounds({0, middle - PRICE_HEIGHT / 2, upState().width() - rightMargin, PRICE_HEIGHT});
  imgCoin_.y = middle;
}

void ButtonBuy::setCoins() {
  constexpr double RIGHT_PART = 126;
  imgCoin_.visible = false;
  // A word stands here, and the font of the prices has no Chinese.
  label.format.font = Main::fontText;
  label.format.hAlign = HAlign::center;
  setTextBounds({RIGHT_PART, 0, upState().width() - RIGHT_PART, 2 * faceMiddle()});
}

void ButtonBuy::setPyjamas() { placePrice(43, faceMiddle()); }

// The action line moves up by 4 and the added line goes 7 below the middle, to fit both on the
// face.
void ButtonBuy::setPowerups() {
  upgradeTxt_.format.color = WHITE;
  upgradeTxt_.format.size = 8;
  upgradeTxt_.y = faceMiddle() - 4;
  addedTxt_.y = faceMiddle() + 7;
  placePrice(44, faceMiddle() + 2);
}

void ButtonBuy::setPyjamasEquipable() {
  touchable = true;
  showActionAlone("btn_equip", "equip", EQUIP_COLOR);
}

void ButtonBuy::setPyjamasEquiped() {
  touchable = false;
  showActionAlone("btn_equiped", "equiped", Constants::FONT_YELLOW);
}

void ButtonBuy::showActionAlone(std::string_view picture, std::string_view key, Color color) {
  // The new picture comes first, because the word is centred by its size.
  setUpState(texture(picture));
  imgCoin_.visible = label.visible = false;
  upgradeTxt_.text = Traduction::getTrad(key);
  upgradeTxt_.format.font = Main::fontTitle;
  upgradeTxt_.format.color = color;
  upgradeTxt_.format.hAlign = HAlign::center;
  MenuKit::center(upgradeTxt_, {upState().width() / 2, faceMiddle()});
}

void ButtonBuy::setPowerUpsCompleted() {
  touchable = false;
  imgCoin_.visible = upgradeTxt_.visible = addedTxt_.visible = false;
  setUpState(texture("btn_buy_powerups_completed"));
  label.text = Traduction::getTrad("completed");
  // Replaces the whole format, so the right alignment set in the constructor goes too, and the
  // word can take the button's full bounds.
  label.format = {.font = Main::fontTitle, .size = 16, .color = COMPLETED_COLOR};
  setTextBounds(localBounds());
}

}  // namespace game
