#include "engine/display/Button.h"

#include "engine/display/Stage.h"

namespace engine {
namespace {

// How far, in stage units, a finger may slip off a pressed button.
constexpr double MAX_SLIP = 16;

}  // namespace

Button::Button(Texture upState, std::string text, Texture downState)
    : label(0, 0, std::move(text)), downState_(std::move(downState)) {
  addChild(contents_);
  contents_.addChild(background_);
  contents_.addChild(label);
  contents_.addChild(overlay);
  setUpState(std::move(upState));
}

void Button::setUpState(Texture texture) {
  upState_ = std::move(texture);
  background_.texture = upState_;
  if (!hasTextBounds_) label.box = {upState_.width(), upState_.height()};
}

void Button::setTextBounds(const Rect& area) {
  hasTextBounds_ = true;
  label.setPosition(area.x, area.y);
  label.box = {area.width, area.height};
}

Rect Button::boundsUnder(const Transform& toSpace) const {
  return toSpace.apply(Rect{0, 0, upState_.width(), upState_.height()});
}

DisplayObject* Button::objectAt(Vec2 localPoint) { return touchArea().contains(localPoint) ? this : nullptr; }

// Inside a sprite held still, a button is not drawn until its look tells that it changed.
std::size_t Button::look() const {
  return mixed(Sprite::look(), isDown(), enabled, scaleWhenDown, alphaWhenDisabled);
}

void Button::pose() {
  const double scale = isDown() ? scaleWhenDown : 1;
  contents_.setScale(scale);
  contents_.setPosition(localBounds().center() * (1 - scale));
  contents_.alpha = enabled ? 1 : alphaWhenDisabled;
  background_.texture = isDown() && downState_ ? downState_ : upState_;
}

void Button::draw(Renderer& renderer, const RenderState& state) {
  pose();
  Sprite::draw(renderer, state);
}

bool Button::isNear(Vec2 globalPoint) const {
  return globalTransform().apply(touchArea()).inflated(MAX_SLIP, MAX_SLIP).contains(globalPoint);
}

// A button that was hidden, locked or taken off the stage under the finger must not fire.
bool Button::isReachable(const Touch& touch) const {
  const DisplayObject* object = this;
  while (object->visible && object->touchable && object->parent()) object = object->parent();
  return object->visible && object->touchable && object == touch.stage;
}

void Button::handleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::began && enabled && !finger_) finger_ = touch.id;
  if (finger_ != touch.id) return;

  down_ = isNear(touch.position);
  // At once, so that a picture kept of it sees where its parts go when it grows back.
  pose();
  if (touch.phase != TouchPhase::ended) return;
  const bool triggered = isDown() && !touch.cancelled && isReachable(touch);
  finger_.reset();
  down_ = false;
  pose();
  if (triggered) onTriggered.dispatch();
}

}  // namespace engine
