// A strip of cards across the screen that snaps from one to the next. The card in the middle is the largest,
// and the only one that takes touches.
#pragma once

#include <vector>

#include "engine/display/Scroller.h"
#include "game/Prelude.h"

namespace game {

struct CarouselShape {
  double itemWidth = 0;
  double layoutGap = -120;
  double minimumScale = 0.6;
  bool onlyCentreTouchable = true;  // The galleries' cards hold no buttons, and every one takes taps.

  [[nodiscard]] double pageWidth() const { return itemWidth + layoutGap; }
};

// Its origin is its centre. Add the cards, then call `openAt`.
class StoreCarousel : public Sprite {
 public:
  explicit StoreCarousel(const CarouselShape& shape);

  // Another page has come to the middle.
  Signal<> onPageChanged;

  // Makes the card of a new last page. A card's pivot is its centre.
  template <class Card, class... Args>
  Card& addCard(Args&&... args) {
    return addPage().add<Card>(std::forward<Args>(args)...);
  }
  void openAt(int page);

  // Once a frame.
  void update();
  // Glides `pages` to the right, or to the left if negative, counting from the nearest page.
  void step(int pages);

  // The page that was in the middle at the last update.
  [[nodiscard]] int actualPowerUp() const { return actualPowerUp_; }
  [[nodiscard]] bool isScrolling() const { return container_.isScrolling(); }

 private:
  struct Page {
    Sprite* item;    // Is scaled. It holds the page's touch area and the holder.
    Sprite* holder;  // Of the card.
  };

  Sprite& addPage();
  void worldTouched(const Touch& touch, int page);

  CarouselShape shape_;
  Scroller& container_;
  std::vector<Page> pages_;
  int actualPowerUp_ = 0;
};

}  // namespace game
