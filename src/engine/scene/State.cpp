/*
 * Runs a screen's frame and keeps its display tree. An update steps the physics, updates the
 * objects and then removes the killed ones, while updateViews separately copies places and camera
 * into sprites. Layers are made on first use and hang either in the view or in the still container
 * below it.
 */
#include "engine/scene/State.h"

#include "engine/scene/Physics.h"
#include "engine/scene/Pool.h"

namespace engine {

State::State() = default;

// Defined here, where Physics is a complete type, as its unique_ptr needs.
State::~State() = default;

void State::createPhysics(Vec2 gravity, Seconds step) { physics_ = std::make_unique<Physics>(gravity, step); }

void State::update(Seconds timeDelta) {
  // Contacts come before the updates, so an object killed by one is skipped below and leaves in
  // this same call.
  if (physics_) physics_->step();

  objects_.update(timeDelta);
  for (PoolBase* pool : pools_) pool->live_.update(timeDelta);

  // Holds the killed objects that belong to no pool until the function ends, so they are freed
  // after the pools have been swept too.
  ObjectList::Objects destroyed;
  objects_.removeKilled(destroyed);
  for (PoolBase* pool : pools_) pool->live_.removeKilled(pool->free_);
}

// Objects go while the whole screen still stands, since they may refer to members of its subclass.
void State::destroy() {
  dropCallbacks();
  for (PoolBase* pool : pools_) {
    pool->live_.clear();
    pool->free_.clear();
  }
  objects_.clear();
}

// The map never moves its values, so the reference stays good when other layers are added.
Sprite& State::layer(int group) {
  const auto [found, isNew] = layers_.try_emplace(group);
  if (isNew) arrangeLayers();
  return found->second;
}

void State::holdStillUnder(int group, bool playGoesOn) {
  stillUnder_ = group;
  playGoesOn_ = playGoesOn;
  still_.holdStill();
  still_.changed();
  arrangeLayers();
}

// What was held stays as it was, with what joins it over it: its picture is kept, and added to.
void State::holdStillThrough(int group) {
  if (!stillUnder_) return;
  // The limit itself is excluded, hence the 1: holding through 39 sets it to 40, and layer 39 is
  // held.
  stillUnder_ = group + 1;
  arrangeLayers();
}

void State::moveAgain() {
  stillUnder_.reset();
  playGoesOn_ = false;
  still_.holdStill(false);
  arrangeLayers();
}

void State::arrangeLayers() {
  view_.removeChildren();
  still_.removeChildren();
  if (stillUnder_) view_.addChild(still_);
  // The map runs from the lowest group up, so higher layers are added later and lie in front.
  for (auto& [group, layer] : layers_) (stillUnder_ && group < *stillUnder_ ? still_ : view_).addChild(layer);
}

void State::forEachObject(const std::function<void(GameObject&)>& visit) const {
  const auto visitAll = [&](const ObjectList& list) {
    for (std::size_t i = 0, count = list.objects().size(); i < count; ++i) visit(*list.objects()[i]);
  };
  visitAll(objects_);
  for (const PoolBase* pool : pools_) visitAll(pool->live_);
}

void State::updateViews() {
  view_.x = camera.viewport.center().x;
  view_.y = camera.viewport.center().y;
  // With the pivot at the focus, zoom works around the viewport's middle: at middle 240, focus 300
  // and zoom 2, world x 310 shows at 260.
  view_.pivotX = camera.focus.x;
  view_.pivotY = camera.focus.y;
  view_.setScale(camera.zoom);
  forEachObject([this](GameObject& object) { place(object); });
}

void State::place(GameObject& object) {
  Sprite& placement = object.placement_;
  // A changed `group` takes effect here. An object already in its layer is not added again and
  // keeps its place in the drawing order.
  if (Sprite& home = layer(object.group); placement.parent() != &home) home.addChild(placement);
  placement.x = object.x + object.offsetX;
  // With the visible top at 100 and y 20, parallaxY 0 gives 120, which is 20 below the top;
  // parallaxY 1 leaves 20.
  placement.y = object.y + object.offsetY + (1 - object.parallaxY) * camera.visibleWorld().y;
  placement.rotation = object.rotation;
  placement.scaleX = object.inverted ? -1 : 1;
  placement.visible = object.visible;
  placement.touchable = object.touchable;
  placement.movesWhileStill = object.movesUnderPause || (playGoesOn_ && !object.standsStill);
}

}  // namespace engine
