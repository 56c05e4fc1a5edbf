/*
 * Builds a store from its Setup: the title, the carousel, and the corner buttons that lead to the
 * other stores. A derived store supplies the cards through createWorlds, which finds the carousel
 * already in place, and update() keeps the carousel running. The alerts are made later, in
 * createPopUps: one celebrates what was obtained, the other says that coins are short and calls
 * coinsTriggered when accepted.
 */
#include "game/States/NavigationStates/BaseStoreState.h"

#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuPopUps/PopUpALERT.h"

namespace game {
namespace {

constexpr double BTN_SCALE = 0.78;
constexpr double BTN_SCALE_IPAD = 0.8;  // On top of that, on a narrow screen.
constexpr double BTN_SQUEEZE = 0.8;     // Of the button's width; not of its icon's or its label's.
constexpr double CAROUSEL_RISE = 5;

// The array follows the numbers of StoreKind, so a new or moved kind must be matched here; a
// number past the end makes at() throw.
constexpr ScreenId screenOf(StoreKind store) {
  return std::array{ScreenId::PowerUpsState, ScreenId::PyjamasState, ScreenId::CoinsState}.at(
      numberOf(store));
}

}  // namespace

// The base is built before setup_, so it reads the setup before the move empties it.
BaseStoreState::BaseStoreState(Setup setup, BackClass back)
    : NavigationState(screenOf(setup.kind), setup.bgName, back), setup_(std::move(setup)) {}

void BaseStoreState::createMenuSpecificObjects(Sprite& root) {
  title->text = Traduction::getTrad(toText(setup_.kind));
  carousel = &root.add<StoreCarousel>(CarouselShape{.itemWidth = setup_.itemWidth});
  carousel->setPosition(Main::SCREEN_CENTER - Vec2{0, CAROUSEL_RISE});
  createWorlds(root);
  createCornerButton(root, setup_.buttonLName, HAlign::left);
  createCornerButton(root, setup_.buttonRName, HAlign::right);
}

// The pictures are drawn for the left corner, and mirrored in the right one.
void BaseStoreState::createCornerButton(Sprite& root, StoreKind store, HAlign side) {
  const bool left = side == HAlign::left;
  // Both pictures have their pivot at the left, so a negative scale makes the right one reach from
  // the screen's edge inwards.
  const double inward = left ? 1 : -1;
  auto& corner = root.add<Sprite>();
  corner.setPosition(left ? Main::SCREEN_LEFT : Main::SCREEN_RIGHT, Main::SCREEN_BOTTOM);
  corner.setScale(BTN_SCALE * (MenuKit::isNarrow() ? BTN_SCALE_IPAD : 1));

  auto& button = corner.add<Button>(texture(fmt::format("btn_special_{}", store)));
  button.alignPivot(HAlign::left, VAlign::bottom);
  button.scaleX = inward * BTN_SQUEEZE;
  // Icon and label are siblings of the button and would not shrink with it.
  button.scaleWhenDown = 1;
  button.onTriggered.add(*this, [this, store] { openStore(store); });

  auto& icon = corner.add<Image>(texture(fmt::format("btn_special_{}_icon", store)));
  icon.alignPivot(HAlign::left, VAlign::bottom);
  icon.scaleX = inward;
  icon.touchable = false;

  // Mirrored text could not be read, so the label changes its place and pivot instead.
  MenuKit::addText(corner, {110, 20}, {left ? 72.0 : -70.0, -button.height() / 2 - 14},
                   {.font = Main::fontTitle, .size = 14, .shrinkToFit = true},
                   Traduction::getTrad(toText(store)))
      .alignPivot(side, VAlign::top);
}

void BaseStoreState::createPopUps(Sprite& root) {
  popUpObtainedItem = &root.add<PopUpALERT>();
  popUpMoreCoins = &root.add<PopUpALERT>();
  popUpMoreCoins->onAccept.add(*this, [this] { coinsTriggered(); });
  // celebrate() calls animateParticles, which needs these.
  createParticles(popUpObtainedItem->spBehind, 0, 0);
}

void BaseStoreState::update(Seconds timeDelta) {
  NavigationState::update(timeDelta);
  carousel->update();
}

void BaseStoreState::mobileBackBtnPressed() {
  // One press closes one alert, the upper one first; the base gets the key when neither is up.
  for (PopUpALERT* alert : {popUpMoreCoins, popUpObtainedItem}) {
    if (alert->showing()) return alert->hide();
  }
  NavigationState::mobileBackBtnPressed();
}

void BaseStoreState::coinsTriggered() {
  MenuKit::playClick();
  openStore(StoreKind::coins);
}

void BaseStoreState::openStore(StoreKind store) const {
  openScreen(screenOf(store), {.backClass = backClass});
}

void BaseStoreState::showPopUpMoreCoins() { popUpMoreCoins->show("you_dont_have_enough", true); }

void BaseStoreState::celebrate(std::string text) {
  updateTxtCoins();
  popUpObtainedItem->show("coins", false, 14);
  // Set after show(), so that nothing it writes replaces them.
  popUpObtainedItem->alertText.text = std::move(text);
  popUpObtainedItem->alertText.format.color = Constants::FONT_YELLOW;
  animateParticles(0.6s);
}

}  // namespace game
