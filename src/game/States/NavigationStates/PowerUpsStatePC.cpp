/*
 * Shows the basic weapon on page 0 and the power-ups behind it, each page with a swinging picture.
 * addPage builds a page and takes its look from what GameData has unlocked, and refresh writes the
 * name and description for the page the carousel is on. A locked power-up appears darkened under a
 * lock, with question marks for its texts.
 */
#include "game/States/NavigationStates/PowerUpsStatePC.h"

#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/General/PowerUpBox.h"
#include "game/General/Traduction.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double BOB = 8;
constexpr Seconds BOB_TIME = 2.6s;
constexpr double BOB_ABOVE_MIDDLE =
    10;                         // The pictures swing about a height a little above the page's middle.
constexpr Vec2 BOX_AT{80, 72};  // From the middle of the page.
constexpr std::array CHARGES_AT{Vec2{10, 76}, Vec2{58, 76}};
constexpr double CHARGE_SCALE = 0.6;
constexpr double CHARGE_BOB = 3;
constexpr Color LOCKED_TINT = 0x222222;

// Undoes the numberOf(id) + 1 of createWorlds: power-up 4 sits on page 5, and 5 - 1 gives 4 again.
// Page 0 becomes -1, so wpNormal has to carry that number.
PowerUpId powerUpOfPage(int page) { return static_cast<PowerUpId>(page - 1); }

// Up and down about `restY`, for as long as it lives, from where it stands.
void bobForever(DisplayObject& object, double restY, bool downFirst) {
  // The first stretch runs from where the object stands to one end, the endless one between both
  // ends. With restY -10 and downFirst, first is -2 and the other end 2 * -10 + 2 = -18.
  const double first = restY + (downFirst ? BOB : -BOB);
  globalJuggler()
      .tween(object, BOB_TIME, Ease::easeInOut)
      .to(object.y, first)
      .onComplete([&object, restY, first] {
        globalJuggler()
            .tween(object, BOB_TIME, Ease::easeInOut)
            .to(object.y, 2 * restY - first)
            .repeat(Tween::FOR_EVER)
            .reverse();
      });
}

// Each way takes a second and a bit, drawn afresh.
void bobCharge(DisplayObject& icon, double restY) {
  // Starts over after each round trip, so a new random time is drawn for every stretch and the two
  // charges drift out of step.
  globalJuggler()
      .tween(icon, Seconds(1.3 + rng().next()), Ease::easeOut)
      .to(icon.y, restY - CHARGE_BOB)
      .onComplete([&icon, restY] {
        globalJuggler()
            .tween(icon, Seconds(1.3 + rng().next()), Ease::easeOut)
            .to(icon.y, restY)
            .onComplete([&icon, restY] { bobCharge(icon, restY); });
      });
}

}  // namespace

using namespace MenuKit;

void PowerUpsStatePC::createMenuSpecificObjects(Sprite& root) {
  title->text = Traduction::getTrad("powerups");
  GalleryState::createMenuSpecificObjects(root);
}

void PowerUpsStatePC::createWorlds() {
  GAnalyticsManager::getInstance().trackScreen("PowerUps");
  addPage(PowerUpId::wpNormal, 0);
  for (const PowerUpId id : POWER_UPS) addPage(id, numberOf(id) + 1);
  carousel->openAt(0);
  carousel->onPageChanged.add(*this, [] { playSound("world_select"); });
}

void PowerUpsStatePC::addPage(PowerUpId id, int page) {
  const GameData& data = GameData::getInstance();
  auto& card = carousel->addCard<Sprite>();
  auto& holder = card.add<Sprite>();
  bobForever(holder, -BOB_ABOVE_MIDDLE, page % 2 == 1);
  Image& picture = addImage(holder, fmt::format("power_up_{}", id));

  if (id == PowerUpId::wpNormal) {
    for (int charge = 0; charge < 2; ++charge) {
      // Level 0 lights neither icon, level 1 the first, level 2 both.
      const bool on = data.chargeLevel() > charge;
      Image& icon =
          addImage(card, on ? "charge_icon_on" : "charge_icon_off", CHARGES_AT.at(charge), CHARGE_SCALE);
      bobCharge(icon, icon.y);
    }
    return;
  }
  auto& box = card.add<PowerUpBox>(id, "tobrino_spritesheet_powerups");
  box.alignPivot();
  box.setPosition(BOX_AT);
  if (data.isPowerUpUnlocked(id)) return;
  picture.color = LOCKED_TINT;
  picture.filter.saturation = -1;
  box.makeBlack();
  // Added to the holder, so it swings with the picture, while the dark tint is set on the picture
  // alone and leaves the lock as it is.
  addImage(holder, "powerup_lock", {}, 0.5);
}

void PowerUpsStatePC::refresh() {
  const PowerUpId id = powerUpOfPage(carousel->actualPowerUp());
  const bool known = GameData::getInstance().isPowerUpUnlocked(id);
  worldTitle->text = known ? Traduction::getTrad(toText(id)) : "???";
  description->text = known ? Traduction::getTrad(fmt::format("description_{}", id)) : "?????";
}

}  // namespace game
