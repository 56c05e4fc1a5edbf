// The button of a store card: what a tap does at the left, and what it costs at the right.
#pragma once

#include "engine/display/Button.h"
#include "game/Prelude.h"

namespace game {

// The button's own label is the price, or the word that stands in its place.
class ButtonBuy : public Button {
 public:
  explicit ButtonBuy(Texture picture);

  // The layout of each store.
  void setCoins();
  void setPyjamas();
  void setPowerups();
  // Each leaves a single word on another picture, for good.
  void setPyjamasEquipable();
  void setPyjamasEquiped();
  void setPowerUpsCompleted();

  void setPrice(int coins);
  void changeUpgradeText(std::string text) { upgradeTxt_.text = std::move(text); }
  void changeUpgradeTextColor(Color color) { upgradeTxt_.format.color = color; }
  void changeAddedText(std::string text) { addedTxt_.text = std::move(text); }

 private:
  void placePrice(double rightMargin, double middle);
  void showActionAlone(std::string_view picture, std::string_view key, Color color);
  // The height of the middle of the key's face, which lies above its depth.
  [[nodiscard]] double faceMiddle() const;

  TextField& upgradeTxt_;  // The action line.
  TextField& addedTxt_;    // The line under it.
  Image& imgCoin_;
};

}  // namespace game
