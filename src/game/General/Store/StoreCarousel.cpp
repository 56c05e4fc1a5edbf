/*
 * Wraps a Scroller whose pages are the cards, and restyles them by their distance from the middle.
 * addPage() nests three sprites for each card: the page takes the taps, the item is scaled, and
 * the holder switches the card's own touches on and off. openAt() lays the pages out, and update()
 * then follows the scroll position.
 */
#include "game/General/Store/StoreCarousel.h"

#include <algorithm>

#include "game/Main.h"
#include "game/Shortcuts.h"
#include "game/States/MenuKit.h"

namespace game {
namespace {

constexpr double ITEM_HEIGHT = 280;
// A card this far from the middle would have shrunk to nothing, but for the minimum scale.
constexpr double VANISHING_DISTANCE = 480;
constexpr Seconds GLIDE_TIME = 0.5s;

ScrollerOptions optionsFor(const CarouselShape& shape) {
  // The padding lets the first and last cards reach the middle too. A negative gap makes the cards
  // overlap, and a page is then narrower than its card.
  return {.width = Main::SCREEN_WIDTH,
          .height = ITEM_HEIGHT,
          .gap = shape.layoutGap,
          .padding = std::round((Main::SCREEN_WIDTH - shape.itemWidth) / 2),
          .pageSize = shape.pageWidth()};
}

}  // namespace

StoreCarousel::StoreCarousel(const CarouselShape& shape)
    : shape_(shape), container_(MenuKit::center(add<Scroller>(globalJuggler(), optionsFor(shape)))) {}

Sprite& StoreCarousel::addPage() {
  const int index = static_cast<int>(pages_.size());
  auto& page = container_.content.add<Sprite>();
  page.name = fmt::format("world_{}", index);
  page.onTouch.add(*this, [this, index](const Touch& touch) { worldTouched(touch, index); });

  auto& item = page.add<Sprite>();
  MenuKit::addTouchArea(item, {shape_.itemWidth, ITEM_HEIGHT});
  return *pages_.emplace_back(Page{&item, &item.add<Sprite>()}).holder;
}

void StoreCarousel::openAt(int page) {
  container_.layOut();
  container_.scrollToPage(page);
  actualPowerUp_ = page;
  update();
}

void StoreCarousel::update() {
  const int centred = container_.nearestPage();
  for (int index = 0; const auto& [item, holder] : pages_) {
    const double distance = std::abs(container_.scrollPosition() - index * shape_.pageWidth());
    // At a distance of 120 the scale is 1 - 120 / 480 = 0.75. With a minimum of 0.6 it stops
    // shrinking from 192 on.
    item->setScale(std::max(1 - distance / VANISHING_DISTANCE, shape_.minimumScale));
    holder->touchable = !shape_.onlyCentreTouchable || index == centred;
    ++index;
  }
  // The new page is stored before the signal goes out, so listeners already read it from
  // actualPowerUp().
  if (std::exchange(actualPowerUp_, centred) != centred) onPageChanged.dispatch();
}

// Needs at least one page, as the upper bound of the clamp would be -1 otherwise. A step past
// either end stays on the end page.
void StoreCarousel::step(int pages) {
  const int target = std::clamp(container_.nearestPage() + pages, 0, static_cast<int>(pages_.size()) - 1);
  if (target != actualPowerUp_) container_.scrollToPage(target, GLIDE_TIME);
}

void StoreCarousel::worldTouched(const Touch& touch, int page) {
  if (!touch.isTap()) return;
  MenuKit::playClick();
  container_.scrollToPage(page, GLIDE_TIME);
}

}  // namespace game
