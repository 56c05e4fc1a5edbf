/*
 * Runs the life of a pick-up from appear to kill. Contacts only note which hero touched it; update
 * ages the item, blinks or wraps it, and then acts on that note through pickItem, which subclasses
 * override. Since appear resets the state of the previous use, one object can serve again and
 * again.
 */
#include "game/GameElements/Items/Item.h"

#include <algorithm>

#include "game/GameElements/Categories.h"
#include "game/GameElements/Tobrino.h"
#include "game/Shortcuts.h"
#include "game/States/GameState.h"

namespace game {
namespace {

using Constants::CONTROLS_HEIGHT;

constexpr double BOTTOM = Constants::STAGE_HEIGHT_COMPLETE - CONTROLS_HEIGHT;
constexpr int BLINKING_TIME = 150;
constexpr double SLOWEST_BLINK = 5;
constexpr double QUICKEST_BLINK = 2;

}  // namespace

Item::Item(GameState& level, std::string objectName, const Traits& traits)
    : PhysicsObject(level, std::move(objectName), traits.layer,
                    {.type = traits.type,
                     .width = traits.size.x,
                     .height = traits.size.y,
                     .filter = {.collisionGroup = Category::Items,
                                .collisionMask = Category::Level,
                                .sensorGroup = Category::Items,
                                .sensorMask = Category::GoodGuys},
                     .material = {.elasticity = traits.elasticity, .friction = 5},
                     .sensor = true}),
      gameState(level),
      traits_(traits) {}

bool Item::toroidealY() const { return traits_.wraps && gameState.arena.toroidealY; }

// Must come before the first update: until then alphaVel_ is 0, and blink would take a remainder
// by it.
void Item::appear(Vec2 at, bool endless) {
  setPosition(at);
  existingCont = 0;
  playerThatPicked.reset();
  life_ = {.existingTime = traits_.existingTime,
           .blinkingTime = BLINKING_TIME,
           .maxVelocity = toroidealY() ? 140.0 : 170.0};
  infinit_ = endless;
  gaveTheTurn_ = false;
  decreaseAlpha_ = true;
  alphaVel_ = SLOWEST_BLINK;
  view.alpha = 1;
}

void Item::update(Seconds /*timeDelta*/) {
  // Blinking and wrapping exclude each other, so an item that already blinks is not brought back
  // from below but runs out its time. An endless one never blinks and can always wrap.
  if (++existingCont > frames(life_.blinkingTime) && !infinit_) {
    blink();
  } else if (toroidealY() && !gaveTheTurn_ && y > BOTTOM + height() / 3) {
    wrapAround();
  }
  checkPicked();
  // Caps the fall only; upward speed is negative and passes unchanged.
  velocity.y = std::min(velocity.y, life_.maxVelocity);

  const bool fellOut = !toroidealY() && y > BOTTOM + height();
  const bool expired = !infinit_ && existingCont > frames(life_.existingTime);
  if (fellOut || expired) kill = true;
}

void Item::blink() {
  // The interval is cut to a whole number, so 4.9 already means every fourth update. Its lower
  // limit of 2 keeps the divisor above zero.
  if (existingCont % static_cast<int>(alphaVel_) != 0) return;
  view.alpha += perFrame(decreaseAlpha_ ? -1 : 1);
  if (view.alpha <= 0) decreaseAlpha_ = false;
  if (view.alpha >= 1) {
    decreaseAlpha_ = true;
    alphaVel_ = std::max(alphaVel_ - perFrame(0.5), QUICKEST_BLINK);
  }
}

void Item::wrapAround() {
  y = -CONTROLS_HEIGHT + height() / 2;
  // An endless item never uses up its turn and may come round any number of times. Others get this
  // one short second life.
  gaveTheTurn_ = !infinit_;
  existingCont = 0;
  life_ = {.existingTime = 64, .blinkingTime = 36, .maxVelocity = 110};
}

void Item::handleBeginContact(const Contact& contact) {
  const auto* hero = contact.otherAs<Tobrino>();
  // The first hero to touch it keeps it, as later touches find it picked.
  if (hero && !picked() && gameState.inPlay() && hero->state == HeroState::normal) {
    playerThatPicked = hero->tobrinoN;
  }
  // Called for every contact, heroes included, so an override has to check what it was given.
  isTouchingFloor(otherOf(contact));
}

void Item::checkPicked() {
  if (!picked() || existingCont < frames(MINIMUM_EXISTING_TIME)) return;
  velocity.y = 0;
  pickItem(*playerThatPicked);
}

}  // namespace game
