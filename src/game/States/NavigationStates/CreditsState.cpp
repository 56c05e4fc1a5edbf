#include "game/States/NavigationStates/CreditsState.h"

#include "game/General/GAnalyticsManager.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr int PICTURES = 5;
constexpr double PICTURE_OVERLAP = 1;
constexpr double AUTO_SPEED = perFrame(1.5);
constexpr double KEY_SPEED = perFrame(7);

double startY() { return Main::SCREEN_HEIGHT - 60; }

}  // namespace

CreditsState::CreditsState(BackClass back) : NavigationState(ScreenId::CreditsState, "world_bg", back) {}

void CreditsState::initialize() {
  NavigationState::initialize();
  btnCoins->visible = false;
}

void CreditsState::createMenuSpecificObjects(Sprite& root) {
  GAnalyticsManager::getInstance().trackScreen("Credits");
  barTitle->visible = title->visible = false;
  MenuKit::addText(root, {80, 16}, {Main::SCREEN_RIGHT - 10, Main::SCREEN_BOTTOM - 10},
                   {.font = Main::fontText, .size = 12, .hAlign = HAlign::right, .vAlign = VAlign::bottom},
                   Main::versionAND)
      .alignPivot(HAlign::right, VAlign::bottom);

  double top = 0;
  for (int number = 0; number < PICTURES; ++number) {
    Image& picture = MenuKit::addImage(imgCredits, fmt::format("credits_{}", number), {0, top});
    picture.alignPivot(HAlign::center, VAlign::top);
    top += picture.height() - PICTURE_OVERLAP;
  }
  imgCredits.setPosition(Main::SCREEN_CENTER.x, startY());
  imgCredits.onTouch.add(*this, [this](const Touch& touch) { creditsTouched(touch); });
  root.addChild(imgCredits);
}

void CreditsState::update(Seconds timeDelta) {
  NavigationState::update(timeDelta);
  if (!userTouching_ && !userScrolling_) raiseRoll(AUTO_SPEED);
}

void CreditsState::raiseRoll(double distance) {
  imgCredits.y -= distance;
  if (imgCredits.bounds().bottom() < 0) imgCredits.y = startY();
}

void CreditsState::creditsTouched(const Touch& touch) {
  userTouching_ = !userScrolling_ && touch.phase != TouchPhase::ended;
  if (!userTouching_) return touchLocalY_.reset();
  // A finger that came down under a held key takes hold where it is when the key is let go.
  if (touch.phase == TouchPhase::began || !touchLocalY_)
    touchLocalY_ = imgCredits.globalToLocal(touch.position).y;
  imgCredits.y = touch.position.y - *touchLocalY_;
}

void CreditsState::pressDownWithKeyboard() {
  if (userTouching_) return;
  userScrolling_ = true;
  raiseRoll(KEY_SPEED);
}

void CreditsState::pressUpWithKeyboard() {
  if (userTouching_) return;
  userScrolling_ = true;
  imgCredits.y = std::min(imgCredits.y + KEY_SPEED, startY());
}

}  // namespace game
