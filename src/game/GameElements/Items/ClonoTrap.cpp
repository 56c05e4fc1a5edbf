/*
 * Throws a trap upwards, which splashes at its first contact with the floor and then idles there
 * in a loop. Picking it up is what traps the hero. `initialize` has to run before each throw,
 * since it clears `onFloor_`.
 */
#include "game/GameElements/Items/ClonoTrap.h"

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double THROW_SPEED = 180;

}  // namespace

ClonoTrap::ClonoTrap(GameState& level)
    : Item(level, "clono_trap",
           {.size = {2, 14},
            .layer = Constants::CLONOTRAP_Z,
            .elasticity = 0,
            .existingTime = Constants::TRAP_DURATION,
            .wraps = false}) {
  view.addChild(anim_);
  anim_.onAnimationComplete.add(view, [this](std::string_view clip) {
    if (clip == "trap_item_splash") anim_.play("trap_item_idle", true);
  });
}

void ClonoTrap::initialize(const Params& params) {
  anim_.play("trap_item_falling");
  anim_.alignPivot(HAlign::left, VAlign::center);
  appear(params.at + Vec2{0, anim_.height()});
  onFloor_ = false;
  velocity = {0, -THROW_SPEED};
}

void ClonoTrap::update(Seconds timeDelta) {
  Item::update(timeDelta);
  anim_.update(timeDelta);
}

void ClonoTrap::isTouchingFloor(const PhysicsObject& other) {
  // `exchange` runs only for the floor and returns true from the second contact on, so the splash
  // plays once a throw.
  if (other.name != "TobrinoFloor" || std::exchange(onFloor_, true)) return;
  anim_.play("trap_item_splash");
  // Set after `play`, as the width has to be the splash's.
  anim_.pivotX = 0.3 * anim_.width();
  anim_.pivotY = 0;
  playSound("cel_trap_floor");
}

void ClonoTrap::pickItem(int player) {
  Item::pickItem(player);
  gameState.trapPlayer(player);
}

}  // namespace game
