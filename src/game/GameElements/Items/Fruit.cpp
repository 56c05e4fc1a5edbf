/*
 * One number, fruitN_, decides the picture, the spin and the reward. initialize settles it anew
 * for each use, and update only animates it. Movement, ageing and the hero's touch are left to
 * Item, whose update calls pickItem here.
 */
#include "game/GameElements/Items/Fruit.h"

#include "game/General/GameData.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

using namespace Constants;

constexpr double COIN_CHANCE = 0.3;
constexpr double BAG_CHANCE = 0.1;
constexpr double CLOVER_CHANCE = 0.06;
constexpr double COIN_FRAMES = 17;

// The common fruits come in five rows of five; the last of the rare ones is a joke.
int scoreOf(int fruitN) {
  // Fruit 7 falls in row 7 / 5 = 1 and gives 50, while fruit 25 gives 200. Past 30 at() would
  // throw, so pickItem must deal with clover, coin and bag first.
  constexpr std::array COMMON{25, 50, 75, 100, 150};
  constexpr std::array RARE{200, 400, 800, 1200, 2000, 0};
  return fruitN < 25 ? COMMON.at(fruitN / 5) : RARE.at(fruitN - 25);
}

}  // namespace

Fruit::Fruit(GameState& level) : Item(level, "fruit", {.size = {20, 13}, .layer = FRUIT_Z}) {
  view.addChild(picture_);
  offsetY = height() / 2 + 3;
}

void Fruit::initialize(const Params& params) {
  appear(params.at);
  fruitN_ = params.fruitN;
  if (gameState.world != World::Electronic) tryLuck();
  coinFrameN_ = 1;
  picture_.texture = texture(fruitN_ == COIN ? "coin_anim_0001" : fmt::format("fruit_{:02}", fruitN_));
  picture_.alignPivot(HAlign::center, VAlign::bottom);
}

void Fruit::tryLuck() {
  if (rng().chance(COIN_CHANCE)) {
    fruitN_ = COIN;
  } else if (rng().chance(BAG_CHANCE)) {
    fruitN_ = BAG;
  }
  // Rolled last and on its own, so a clover replaces even a coin or a bag. While clovers are still
  // to be had, the odds are 6% clover, 28.2% coin and about 6.6% bag.
  if (GameData::getInstance().cloversPicked() < CANT_CLOVERS && rng().chance(CLOVER_CHANCE)) fruitN_ = CLOVER;
}

void Fruit::update(Seconds timeDelta) {
  Item::update(timeDelta);
  if (fruitN_ == COIN) spinCoin();
}

void Fruit::spinCoin() {
  picture_.texture = texture(fmt::format("coin_anim_{:04}", static_cast<int>(coinFrameN_)));
  // Half a step per update shows a picture twice, since 1 and 1.5 both give 0001. Only 17 shows
  // once before the return to 1.
  coinFrameN_ = coinFrameN_ < COIN_FRAMES ? coinFrameN_ + 0.5 : 1;
}

void Fruit::pickItem(int player) {
  Item::pickItem(player);
  playSound("pickup_item");
  switch (fruitN_) {
    case COIN: return payCoins(COINS_ITEM_COIN, ANIM_COINS_ITEM_COIN, "fx_coin");
    case BAG: return payCoins(COINS_ITEM_BAG, ANIM_COINS_ITEM_BAG, "fx_bag");
    case CLOVER:
      GameData::getInstance().increaseCloversPicked();
      return gameState.createFxPowerUp("fx_clover", position());
    default: return gameState.addToScore(scoreOf(fruitN_), position());
  }
}

void Fruit::payCoins(int amount, int flying, const std::string& caption) {
  GameData::getInstance().increaseCoins(amount, false);
  gameState.coinCollected(position(), flying);
  gameState.createFxPowerUp(caption, position());
}

}  // namespace game
