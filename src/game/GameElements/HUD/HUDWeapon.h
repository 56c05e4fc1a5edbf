// A player's weapon: its icon and name, with its ammunition or, for the basic one, the charge levels found.
#pragma once

#include <array>

#include "game/GameElements/HUD/HUDIcon.h"

namespace game {

class WeaponBar;

class HUDWeapon : public Sprite {
 public:
  HUDWeapon(Juggler& clock, int player);

  // Of the name that it shows first, at `pixelsPerUnit`.
  [[nodiscard]] static std::vector<GlyphCache::Wanted> firstNameGlyphs(int player, double pixelsPerUnit);

  void change(int num);
  void updateRatio(double ratio);
  void updateCharge();

 private:
  [[nodiscard]] std::string pictureOf(int num) const;
  void describe(int num);

  int player_;
  HUDIcon& icon_;
  WeaponBar* weaponBar_;
  Sprite chargeSp_;
  std::array<Image*, 2> chargeIcons_{};
  TextField* weaponNameTxt_;
};

}  // namespace game
