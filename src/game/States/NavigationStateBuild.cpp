// How a NavigationState is built and laid out.
#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "engine/scene/GameObject.h"
#include "game/GameElements/Fxs/FxCoinEarned.h"
#include "game/General/ButtonJ.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuPopUps/PopUpALERT.h"
#include "game/States/MenuPopUps/PopUpOPENSTORES.h"
#include "game/States/NavigationState.h"
#include "game/States/Sliders/SliderSETTINGS.h"
#include "game/States/Sliders/SliderSOCIALS.h"

namespace game {

using namespace MenuKit;

// The order counts twice over. Children of root_ are drawn in the order in which they are added:
// the background, what createMenuSpecificObjects makes, the menu layer, the pop-ups, the effects.
// And a hook can use just what exists by then: createMenuSpecificObjects finds the title, but
// btnBack and btnCoins are still null.
void NavigationState::initialize() {
  State::initialize();
  actions().resetActions();
  Main::getInstance().stage.color = BLACK;
  playSound("screen_transition_in");
  keepMenuMusicPlaying();

  createBackground();
  createTitleBar();
  createMenuSpecificObjects(root_);
  root_.addChild(spriteMenuThings);

  btnBack = &makeButton("btn_back", [this] {
    playClick();
    calculateBackClassAndGo();
  });
  addBackButton(spriteMenuThings);
  createCoinCounter();
  createGeneralButtons();
  addGeneralButtons(root_);

  createSharedPopUps();
  createPopUps(root_);
  createEffects();

  auto& layerWorld = add<GameObject>("layerWorld", Constants::HUD_Z);
  layerWorld.touchable = true;
  layerWorld.view.addChild(root_);

  // The layout needs everything built: it measures the bar and the buttons and follows their
  // pointers without a null check.
  updateRelativeObjects();
  animateObjects();
}

namespace {

// Of a background of that width: a little larger than the screen.
double backgroundScale(double width) { return std::max(1.0, Main::SCREEN_WIDTH / width) + 0.04; }

}  // namespace

// A little larger than the screen and a little high, so that its bob shows no edge.
void NavigationState::createBackground() {
  bg = &addImage(root_, bgName_, Main::SCREEN_CENTER - Vec2{0, 3});
  // A picture 400 wide on a screen 480 wide gets 480 / 400 + 0.04 = 1.24; one wider than the
  // screen gets 1.04.
  bg->setScale(backgroundScale(bg->width()));
  bg->blendMode = BlendMode::none;
}

// Shares backgroundScale with createBackground, so a change to the background's size must be made
// in that function to reach both.
std::optional<std::pair<int, int>> NavigationState::mostCoverPixels() {
  const AssetManager& assets = GameData::getInstance().assets;
  if (!assets.hasTexture(COVER_BG)) return std::nullopt;
  const Texture cover = assets.getTexture(COVER_BG);
  const double pixels = backgroundScale(cover.width()) * Main::getInstance().contentScale();
  // A side whose edges fall between pixels takes one more.
  const auto most = [pixels](double side) { return static_cast<int>(std::ceil(side * pixels)) + 1; };
  // One factor serves both sides, as the picture is scaled evenly. A side of 10.2 pixels that
  // starts at 0.9 ends at 11.1 and touches 12 pixels: 10.2 rounded up to 11, and one more.
  return std::pair{most(cover.width()), most(cover.height())};
}

// Bar and title get no place here; updateRelativeObjects gives them one.
void NavigationState::createTitleBar() {
  barTitle = &addImage(spriteMenuThings, "bar_title", {}, HALF);
  title = &addText(spriteMenuThings, {400, 40}, {},
                   {.font = Main::fontTitle, .size = 24, .color = Constants::FONT_COLOR_TITLE});
}

void NavigationState::createCoinCounter() {
  constexpr double LABEL_TOP = 18.6;
  btnCoins = &makeButton("container_coins", [this] { coinsTriggered(); });
  const Rect picture = btnCoins->localBounds();
  // The label gets the part of the picture below LABEL_TOP: in a picture 60 high, a box of 41.4
  // that starts at 18.6.
  btnCoins->setTextBounds({0, LABEL_TOP, picture.width, picture.height - LABEL_TOP});
  btnCoins->label.format = {.font = Constants::FONT_TITLE, .size = 28, .vAlign = VAlign::top};
  // With the pivot on the left edge, x is where the counter starts; updateRelativeObjects counts
  // on this when it takes off the whole width.
  btnCoins->alignPivot(HAlign::left);
  if (isNarrow()) btnCoins->setScale(HALF * NARROW_SCALE);
  updateTxtCoins();
  // Added here and not in a hook, so a screen that leaves out the general buttons still has its
  // counter.
  spriteMenuThings.addChild(*btnCoins);
}

// The sliders join the menu layer now and the buttons later, through addGeneralButtons, so a
// button lies over its slider. The buttons are made even for a screen that adds none, because
// placeCornerButtons measures and places them regardless.
void NavigationState::createGeneralButtons() {
  sliderSettings = &spriteMenuThings.add<SliderSETTINGS>();
  sliderSocials = &spriteMenuThings.add<SliderSOCIALS>();

  // This button and the next hide each other's slider first, so that the two are not out together.
  btnSettings = &makeButton("btn_settings", [this] {
    sliderSocials->hide();
    sliderSettings->touched();
  });
  btnSocials = &makeButton("btn_socials", [this] {
    sliderSettings->hide();
    sliderSocials->touched();
  });
  btnAchievements = &makeButton("btn_achievements", [this] { achievementsTriggered(); });
  // popUpRateMe is still null at this point; the callback reads it at the tap, when
  // createSharedPopUps has run.
  btnRateMe = &makeButton("btn_rateme", [this] {
    playClick();
    GAnalyticsManager::getInstance().logEvent("RateMe", "OpenPopUp");
    popUpRateMe->show("popup_rateme", true);
  });

  const bool onCover = bgName_ == COVER_BG;
  const int margin = onCover ? -8 : 0;
  auto stores =
      std::make_unique<ButtonJ>(texture(onCover ? "btn_stores_big" : "btn_stores_small"), margin, margin);
  // Hides the menu layer, this button included. The way back is the chooser's onHide, which calls
  // showMenuThings; an override of showPopUpOpenStores must see to it that the layer returns.
  btnPowerUps = &makeButton(std::move(stores), [this] {
    playClick();
    spriteMenuThings.visible = false;
    showPopUpOpenStores();
  });

  const GameData& data = GameData::getInstance();
  // Either piece of news is enough for the sign, which is decided once, while the screen is built.
  if (data.showNewSkin() || data.hasNewPowerUp) addImage(btnPowerUps->overlay, "new_signal", {22, 38});
}

Button& NavigationState::makeButton(std::unique_ptr<Button> button, Callback onTap) {
  // adopt takes over the pointer and hands back a reference, which stays good after the removal:
  // the hooks pass the same button to addChild later.
  Button& made = center(spriteMenuThings.adopt(std::move(button)), {}, HALF);
  made.removeFromParent();
  made.onTriggered.add(*this, std::move(onTap));
  return made;
}

Button& NavigationState::makeButton(std::string_view picture, Callback onTap) {
  return makeButton(std::make_unique<Button>(texture(picture)), std::move(onTap));
}

void NavigationState::addBackButton(Sprite& menuLayer) { menuLayer.addChild(*btnBack); }

void NavigationState::addGeneralButtons(Sprite& /*root*/) {
  // They go into the menu layer and not into root, so that they vanish with it behind the store
  // chooser. Where neighbours overlap, the later one in this list lies on top.
  for (Button* button : {btnSettings, btnSocials, btnAchievements, btnPowerUps, btnRateMe}) {
    spriteMenuThings.addChild(*button);
  }
}

// Both hang on root_ and not on the menu layer, so they stay in view while that layer is hidden.
void NavigationState::createSharedPopUps() {
  popUpRateMe = &root_.add<PopUpALERT>();
  popUpRateMe->onAccept.add(*this, [this] { rateTheApp(); });
  popUpOpenStores = &root_.add<PopUpOPENSTORES>(id);
  popUpOpenStores->onHide.add(*this, [this] { showMenuThings(); });
}

void NavigationState::createEffects() {
  fxCoinEarned_ = &root_.add<FxCoinEarned>(Vec2{}, "coin");
  whiteFlash = &center(root_.add<Quad>(Main::SCREEN_WIDTH, Main::SCREEN_HEIGHT, Constants::FLASH_COLOR));
  // Even when transparent, the flash spans the whole screen above the buttons and would catch the
  // touches meant for them.
  whiteFlash->touchable = false;
  whiteFlash->alpha = 0;
}

void NavigationState::updateRelativeObjects() {
  barTitle->setWidth(Main::SCREEN_WIDTH);
  barTitle->setPosition(Main::SCREEN_CENTER.x, Main::SCREEN_TOP + 29);
  title->setPosition(barTitle->x, barTitle->y - 1);
  // Cut to whole coordinates: a button 45 wide at a left edge of 0 gets 22.5 + 2 = 24.5, and so
  // 24.
  btnBack->setPosition(std::trunc(Main::SCREEN_LEFT + btnBack->width() / 2 + MARGIN),
                       std::trunc(Main::SCREEN_TOP + btnBack->height() / 2 + MARGIN));
  btnCoins->setPosition(Main::SCREEN_RIGHT - btnCoins->width() - 0.01 * Main::SCREEN_WIDTH,
                        Main::SCREEN_TOP + 29.5);
  whiteFlash->setWidth(Main::SCREEN_WIDTH);
  whiteFlash->setPosition(Main::SCREEN_CENTER);

  // Before the sliders, which take their places from the buttons.
  placeCornerButtons();
  sliderSettings->setPosition(btnSettings->position());
  sliderSocials->setPosition(btnSocials->position());
}

// Each bottom corner holds an L of buttons, or a row on a very wide screen.
void NavigationState::placeCornerButtons() {
  // The centre of the button in the bottom left corner, whichever it is; btnSettings lends its
  // size in both layouts.
  const Vec2 corner{std::trunc(Main::SCREEN_LEFT + btnSettings->width() / 2 + MARGIN),
                    std::trunc(Main::SCREEN_BOTTOM - btnSettings->height() / 2 - MARGIN)};
  // The step from one centre to the next: a button 45 wide gives 41.
  const Vec2 right{btnRateMe->width() - OVERLAP, 0};

  const Rect size = btnAchievements->bounds();
  cornerSlot = {Main::SCREEN_RIGHT - size.width - MARGIN, Main::SCREEN_BOTTOM - size.height - MARGIN,
                size.width, size.height};
  const Vec2 slot = cornerSlot.center();
  // The same step to the left: with a button 40 wide it is -36, which leads from a slot centred at
  // 460 to 424 and then 388.
  const Vec2 left{OVERLAP - size.width, 0};

  if (Main::isVeryWide()) {
    btnSettings->setPosition(corner);
    btnRateMe->setPosition(corner + right);
    btnAchievements->setPosition(slot.x + left.x, corner.y);
    btnPowerUps->setPosition(slot + left * 2);
  } else {
    btnRateMe->setPosition(corner);
    // Up is towards smaller y: from 295, with a height of 45, to 295 - 45 + 4 = 254.
    btnSettings->setPosition(corner.x, corner.y - btnSettings->height() + OVERLAP);
    btnAchievements->setPosition(slot.x, slot.y - size.height + OVERLAP);
    btnPowerUps->setPosition(slot + left);
  }
  // Stands beside btnRateMe in both layouts, so that one must have its place by now.
  btnSocials->setPosition(btnRateMe->position() + right);
}

}  // namespace game
