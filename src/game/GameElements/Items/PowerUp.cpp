/*
 * Shows a power-up or special item in layers of animation and hands its effect to the level when
 * picked. Unlike the base, pickItem does not set kill itself: it starts the closing clip, and the
 * end of that clip removes the item.
 */
#include "game/GameElements/Items/PowerUp.h"

#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

constexpr double BOX_FPS = 8;
constexpr double PICTURE_RISE = 5;  // The box is taller than the body, and stands on the same floor.

std::string_view boxOf(Drop id) {
  switch (id) {
    case Drop::freeze:
    case Drop::bomb: return "item_cells";
    case Drop::energy:
    case Drop::shield:
    case Drop::invulnerability: return "item_powers";
    // Special items land here too, but initialize hides their box.
    default: return "item_weapon";
  }
}

}  // namespace

PowerUp::PowerUp(GameState& level) : Item(level, "pu", {.size = {26, 18}, .layer = Constants::POWERUP_Z}) {
  view.addChild(fx_);
  view.addChild(imgBack_);
  view.addChild(imgFront_);
  view.addChild(fxFront_);
  offsetY = -PICTURE_RISE;
  imgBack_.fps = BOX_FPS;
  fx_.onAnimationComplete.add(view, [this](std::string_view clip) {
    if (clip == "fx_item_out") kill = true;
  });
}

void PowerUp::initialize(const Params& params) {
  // The id must be settled by now. Shield, for example, becomes number 7 - 3 = 4 in toPowerUp,
  // whereas random, any and none come before energy and have no number there.
  id = params.id;
  const bool special = isSpecialItem(id);
  appear(params.at, special);
  activated_ = false;
  visible = imgFront_.visible = true;
  imgBack_.visible = !special;
  imgBack_.show(boxOf(id), true);
  imgFront_.texture = texture(fmt::format("{}_{}", special ? "fruit" : "pu", id));
  imgFront_.alignPivot();
  fx_.show("fx_item_idle", true);
  fxFront_.show("fx_item_front_idle", true);
}

void PowerUp::update(Seconds timeDelta) {
  Item::update(timeDelta);
  for (ActorAnimation* part : {&fx_, &imgBack_, &fxFront_}) part->update(timeDelta);
}

void PowerUp::pickItem(int player) {
  // A special item opens a card in the HUD, which takes no touches once a hero has died or won.
  if (activated_ || (isSpecialItem(id) && !gameState.inPlay())) return;
  activated_ = true;
  imgBack_.visible = imgFront_.visible = false;
  fx_.show("fx_item_out");
  fxFront_.show("fx_item_front_out");
  if (!isSpecialItem(id)) return gameState.activatePowerUp(toPowerUp(id), player, position());

  // Hidden at once, yet update still plays fx_, whose end sets kill.
  visible = false;
  playSound("pickup_item");
  gameState.unlockSpecial(id, position());
}

}  // namespace game
