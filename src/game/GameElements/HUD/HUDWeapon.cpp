/*
 * Shows the weapon in hand with one of two gauges: the charge icons for slot 0, the ammunition bar
 * for the others. `describe` makes that choice, both for the constructor and for `change`.
 * `updateRatio` and `updateCharge` write to their gauge even while it is hidden, and do not bring
 * it into view.
 */
#include "game/GameElements/HUD/HUDWeapon.h"

#include "game/GameElements/HUD/WeaponBar.h"
#include "game/General/GameData.h"
#include "game/Main.h"

namespace game {
namespace {

constexpr int BASIC_WEAPON = 0;
constexpr double BAR_X = 33.5;
constexpr double CHARGES_INSET = 4;
constexpr Vec2 NAME_SIZE{80, 10};
constexpr double NAME_FONT_SIZE = Constants::FONT_SIZE_HUD_S;
constexpr Color NAME_COLOR = Constants::FONT_WHITE;
constexpr Seconds POP_TIME = 1s;

std::string silhouetteOf(int num) { return fmt::format("weapon_{}w", num); }

}  // namespace

HUDWeapon::HUDWeapon(Juggler& clock, int player)
    : player_(player),
      icon_(add<HUDIcon>(clock, player, pictureOf(BASIC_WEAPON), silhouetteOf(BASIC_WEAPON))) {
  auto& gauges = add<Sprite>();
  // Only the gauges are flipped; the name is text and hangs on the panel itself.
  gauges.scaleX = mirrorOf(player);
  weaponBar_ = &gauges.add<WeaponBar>();
  weaponBar_->x = BAR_X;
  const Rect bar = weaponBar_->bounds();

  gauges.addChild(chargeSp_);
  chargeSp_.x = bar.x + CHARGES_INSET;
  for (int i = 0; Image * &charge : chargeIcons_) {
    charge = &addCentred(chargeSp_, fmt::format("charge_icon_{}", i + 1), {}, HALF_SIZE);
    charge->x = i++ * (charge->width() + 1);
  }
  updateCharge();

  weaponNameTxt_ = &addPanelName(*this, player, {bar.x + 1, bar.y - NAME_SIZE.y, NAME_SIZE.x, NAME_SIZE.y},
                                 NAME_FONT_SIZE, NAME_COLOR);
  // Comes last, since it needs the name field, the charges and the bar.
  describe(BASIC_WEAPON);
}

std::vector<GlyphCache::Wanted> HUDWeapon::firstNameGlyphs(int player, double pixelsPerUnit) {
  return TextField::glyphsOf(Main::getWeaponNameFromHudNumber(BASIC_WEAPON),
                             panelNameFormat(player, NAME_FONT_SIZE, NAME_COLOR), NAME_SIZE, pixelsPerUnit);
}

void HUDWeapon::change(int num) {
  describe(num);
  icon_.face.texture = texture(pictureOf(num));
  icon_.white.texture = texture(silhouetteOf(num));
  icon_.pop(POP_TIME);
  icon_.flash(Ease::easeIn);
}

void HUDWeapon::updateRatio(double ratio) { weaponBar_->setRatio(ratio); }

void HUDWeapon::updateCharge() {
  const int found = GameData::getInstance().chargeLevel();
  // A level of 1 shows the first icon only, 0 shows none, and 2 or more shows both.
  for (int i = 0; Image * charge : chargeIcons_) charge->visible = i++ < found;
}

std::string HUDWeapon::pictureOf(int num) const {
  // The second player's weapon 3 is `weapon_3f`, the first's `weapon_3`; the silhouette is the
  // same for both.
  return fmt::format("weapon_{}{}", num, player_ == 0 ? "" : "f");
}

void HUDWeapon::describe(int num) {
  weaponNameTxt_->text = Main::getWeaponNameFromHudNumber(num);
  chargeSp_.visible = num == BASIC_WEAPON;
  weaponBar_->visible = num != BASIC_WEAPON;
}

}  // namespace game
