// What the three stores share: the carousel, the corner buttons to the other two, and the two alerts.
// A store hands its own back class on, so that back from any of them leads to the screen that opened the
// first.
#pragma once

#include "game/General/Store/StoreCarousel.h"
#include "game/General/Store/StoreKind.h"
#include "game/States/NavigationState.h"

namespace game {

class BaseStoreState : public NavigationState {
 public:
  StoreCarousel* carousel = nullptr;
  PopUpALERT* popUpObtainedItem = nullptr;
  PopUpALERT* popUpMoreCoins = nullptr;

  void update(Seconds timeDelta) override;

  void mobileBackBtnPressed() override;
  void pressLeftWithKeyboard() override { carousel->step(-1); }
  void pressRightWithKeyboard() override { carousel->step(1); }

 protected:
  struct Setup {
    StoreKind kind;
    std::string bgName;
    StoreKind buttonLName;
    StoreKind buttonRName;
    double itemWidth;
  };

  BaseStoreState(Setup setup, BackClass back);

  // Fills the carousel, and opens it.
  virtual void createWorlds(Sprite& root) = 0;

  void coinsTriggered() override;
  void showPopUpMoreCoins();
  // Shows the new balance, and `text` in the obtained-item alert with a burst of stars.
  void celebrate(std::string text);

 private:
  void createMenuSpecificObjects(Sprite& root) final;
  void addGeneralButtons(Sprite& /*root*/) final {}
  void createPopUps(Sprite& root) final;

  void createCornerButton(Sprite& root, StoreKind store, HAlign side);
  void openStore(StoreKind store) const;

  Setup setup_;
};

}  // namespace game
