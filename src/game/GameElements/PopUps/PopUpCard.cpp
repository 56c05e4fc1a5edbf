#include "game/GameElements/PopUps/PopUpCard.h"

#include <cmath>
#include <vector>

#include "engine/display/Quad.h"
#include "game/General/Traduction.h"
#include "game/Main.h"

namespace game {
namespace {

constexpr double PICTURE_SCALE = 0.6666;
constexpr double APPEAR_FROM_SCALE = 0.5;
// Its first frame may come as many steps into its appearance, where the loop is behind.
constexpr int STEPS_BEFORE_ITS_FIRST_FRAME = 3;
constexpr double HEADING_MARGIN = 26;  // Clear of the frame and its lamps.

}  // namespace

void addBackdrop(Sprite& popUp, double darkness) {
  auto& backdrop = popUp.add<Quad>(Main::SCREEN_WIDTH, Main::SCREEN_HEIGHT, BLACK);
  backdrop.setPosition(Main::SCREEN_LEFT, Main::SCREEN_TOP);
  backdrop.alpha = darkness;
  backdrop.touchable = false;
}

PopUpCard::PopUpCard(std::string_view picture, double middleY) {
  add<Image>(texture(picture)).setScale(PICTURE_SCALE);
  alignPivot();
  setPosition(Constants::STAGE_WIDTH_HALF, middleY);
}

void PopUpCard::appear(Seconds time, Callback onAppeared) {
  playSound("pop_up");
  appearing_.dropCallbacks();
  const bool atOnce = time <= 0s;
  setScale(atOnce ? 1 : APPEAR_FROM_SCALE);
  alpha = atOnce ? 1 : 0;
  globalJuggler()
      .tween(appearing_, time, Ease::easeOutElastic)
      .to(scaleX, 1)
      .to(scaleY, 1)
      .to(alpha, 1)
      .onComplete(std::move(onAppeared));
}

std::vector<GlyphCache::Wanted> PopUpCard::glyphsAsItAppears() const {
  const auto scaleAt = [](int steps) {
    return APPEAR_FROM_SCALE +
           (1 - APPEAR_FROM_SCALE) * ease(Ease::easeOutElastic, steps * STEP / APPEAR_TIME);
  };
  // Its texts are drawn at their own sizes in its first frame, which is their first, then at the sizes that
  // serve while their scale changes, and at their own again once it has come to rest.
  std::vector<TextField::Showing> showings;
  for (int steps = 1; steps <= STEPS_BEFORE_ITS_FIRST_FRAME; ++steps) {
    showings.push_back({.grow = scaleAt(steps) / scaleX});
  }
  const auto appearing = static_cast<int>(std::ceil(APPEAR_TIME / STEP));
  // The first step's frame can only be its first.
  for (int steps = 2; steps <= appearing; ++steps) {
    showings.push_back({.grow = scaleAt(steps) / scaleX, .sizing = TextField::Sizing::changing});
  }
  showings.push_back({.grow = 1 / scaleX});
  return TextField::glyphsUnder(*this, showings);
}

void PopUpCard::addHeading(std::string_view key, double top) {
  const Rect box = boxBelow({middleX(), top}, 2 * (middleX() - HEADING_MARGIN), 60);
  addText(*this, box, Traduction::getTrad(key),
          {.font = Main::fontTitle,
           .size = Constants::FONT_SIZE_TITLE,
           .color = Constants::FONT_COLOR_TITLE,
           .vAlign = VAlign::top,
           .shrinkToFit = true});
}

ButtonJ& PopUpCard::addButton(std::string_view picture, double offset, double top, int margin,
                              Callback onTriggered) {
  auto& button = add<ButtonJ>(texture(picture), margin, margin);
  button.setScale(Constants::BTN_MOBILE_INGAME_SCALE);
  button.setPosition(std::trunc(middleX() - button.width() / 2) + offset, top);
  button.onTriggered.add(*this, std::move(onTriggered));
  return button;
}

}  // namespace game
