/*
 * Builds the shared parts of a gallery, places them on the screen and runs the frame loop. A
 * subclass fills the carousel in createWorlds, which runs before the name and the description
 * exist. Each frame moves the carousel first and then calls refresh, so the subclass works from
 * the new position.
 */
#include "game/States/NavigationStates/GalleryState.h"

#include "game/Main.h"

namespace game {
namespace {

constexpr CarouselShape SHAPE{
    .itemWidth = 380, .layoutGap = -160, .minimumScale = 0.4, .onlyCentreTouchable = false};
constexpr double DESCRIPTION_ABOVE_BOTTOM = 18;

}  // namespace

using namespace MenuKit;

void GalleryState::createMenuSpecificObjects(Sprite& root) {
  carousel = &root.add<StoreCarousel>(SHAPE);
  createWorlds();
  worldTitle =
      &addText(root, {400, 28}, {}, {.font = Main::fontText, .size = 17, .color = Constants::FONT_YELLOW});
  descriptionBg = &addImage(root, "bg_description", {}, 0.9);
  description = &addText(root, {descriptionBg->width() - look_.descriptionMargin, 60}, {},
                         {.font = Main::fontText, .size = 9});
}

void GalleryState::update(Seconds timeDelta) {
  NavigationState::update(timeDelta);
  carousel->update();
  description->visible = descriptionBg->visible = !carousel->isScrolling();
  refresh();
}

void GalleryState::updateRelativeObjects() {
  NavigationState::updateRelativeObjects();
  // A layout that comes before createMenuSpecificObjects has set the name stops here, since the
  // pointers used below may still be null too.
  if (!worldTitle) return;
  worldTitle->setPosition(Main::SCREEN_CENTER.x, title->y + look_.titleGap);
  description->setPosition(Main::SCREEN_CENTER.x,
                           Main::SCREEN_BOTTOM - DESCRIPTION_ABOVE_BOTTOM - description->height() / 2);
  descriptionBg->setPosition(description->x, description->y + 1);
  carousel->setPosition(Main::SCREEN_CENTER);
}

}  // namespace game
