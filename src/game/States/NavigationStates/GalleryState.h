// What the two galleries of the computer version share: the carousel of the stores in its wider spacing,
// with a name under the title and a description at the foot of the screen. They sell nothing.
#pragma once

#include "game/General/Store/StoreCarousel.h"
#include "game/States/NavigationState.h"

namespace game {

class GalleryState : public NavigationState {
 public:
  StoreCarousel* carousel = nullptr;

  void update(Seconds timeDelta) override;
  void pressLeftWithKeyboard() override { carousel->step(-1); }
  void pressRightWithKeyboard() override { carousel->step(1); }

 protected:
  struct Look {
    double titleGap;           // From the title down to the name.
    double descriptionMargin;  // Of the description, within its box.
  };

  GalleryState(ScreenId id, BackClass back, Look look) : NavigationState(id, "menu_bg", back), look_(look) {}

  // Fills the carousel.
  virtual void createWorlds() = 0;
  // Once a frame, after the carousel has moved.
  virtual void refresh() = 0;

  void createMenuSpecificObjects(Sprite& root) override;
  void updateRelativeObjects() override;

  TextField* worldTitle = nullptr;
  Image* descriptionBg = nullptr;
  TextField* description = nullptr;

 private:
  void addGeneralButtons(Sprite& /*root*/) final {}

  Look look_;
};

}  // namespace game
