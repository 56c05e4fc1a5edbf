/*
 * Lets a capsule fall and ties it to the paddle that touches it. The contact only records the
 * player; the score, the sound and the effect on the paddle come in pickItem.
 */
#include "game/GameElements/WorldSpecific/Arkanoid/ArkanoidPill.h"

#include <algorithm>

#include "game/Shortcuts.h"
#include "game/States/GameStates/ArkanoidGameState.h"

namespace game {
namespace {

constexpr int SCORE_REWARD = 50;
constexpr double MAX_FALL_SPEED = 70;

}  // namespace

ArkanoidPill::ArkanoidPill(ArkanoidGameState& level)
    : Item(level, "fruit", {.size = {25, 9}, .layer = Constants::BG_Z, .wraps = false}), level_(level) {
  view.addChild(image_);
}

void ArkanoidPill::initialize(const Params& params) {
  appear(params.at);
  id = params.id;
  image_.texture = texture(fmt::format("pill_{}", id));
  // The pivot depends on the size of the picture, so the texture has to be set first.
  image_.alignPivot();
}

void ArkanoidPill::update(Seconds timeDelta) {
  Item::update(timeDelta);
  // Caps only the fall: an upward speed is negative and passes unchanged.
  velocity.y = std::min(velocity.y, MAX_FALL_SPEED);
}

void ArkanoidPill::handleBeginContact(const Contact& contact) {
  const auto* paddle = contact.otherAs<ArkanoidVaus>();
  // Once it is picked, another paddle cannot take it over.
  if (paddle && !picked() && level_.inPlay()) playerThatPicked = paddle->player;
}

void ArkanoidPill::pickItem(int player) {
  Item::pickItem(player);
  level_.addToScore(SCORE_REWARD, position());
  playSound("pickup_item");
  level_.activateArkanoidPill(player, id);
}

}  // namespace game
