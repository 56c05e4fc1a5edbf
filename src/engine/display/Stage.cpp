/*
 * Keeps one mapping from stage units to window pixels, from which both drawing and the walk over
 * visible objects start. Sprites that give up children queue themselves here, and the children
 * live on until the queue is emptied between frames.
 */
#include "engine/display/Stage.h"

#include "engine/display/Renderer.h"

namespace engine {
namespace {

void visitChildren(const Sprite& sprite, const RenderState& state,
                   const std::function<void(const DisplayObject&)>& visit) {
  const RenderState inside = state.clippedBy(sprite);
  for (const DisplayObject* child : sprite.children()) {
    if (!RenderState::shows(*child)) continue;
    const RenderState childState = inside.enter(*child);
    // Tests the object's own box only: the walk still enters a container that fails, and tests
    // each child for itself.
    if (childState.reaches(child->localBounds())) visit(*child);
    if (const auto* container = dynamic_cast<const Sprite*>(child))
      visitChildren(*container, childState, visit);
  }
}

}  // namespace

Stage::Stage(int windowWidth, int windowHeight) {
  setViewport(windowWidth, windowHeight,
              {0, 0, static_cast<double>(windowWidth), static_cast<double>(windowHeight)});
}

void Stage::setViewport(int windowWidth, int windowHeight, const Rect& visibleArea) {
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  visibleArea_ = visibleArea;
  const Vec2 scale{windowWidth / visibleArea.width, windowHeight / visibleArea.height};
  // With 100 to 420 visible across 640 pixels, the scale is 2 and the origin -200, so 100 lands on
  // pixel 0.
  toWindow_ = {{scale.x, 0}, {0, scale.y}, {-visibleArea.x * scale.x, -visibleArea.y * scale.y}};
}

RenderState Stage::rootState() const {
  const Rect window{0, 0, static_cast<double>(windowWidth_), static_cast<double>(windowHeight_)};
  return RenderState{.toWindow = toWindow_, .clip = window}.enter(*this);
}

void Stage::render(Renderer& renderer) {
  renderer.beginFrame(windowWidth_, windowHeight_, toWindow_.xAxis.length(), color);
  draw(renderer, rootState());
  renderer.endFrame();
}

void Stage::collectGarbage() {
  // A destructor may discard more.
  while (!littered_.empty()) {
    const Littered entry = std::move(littered_.back());
    littered_.pop_back();
    // A sprite that died has already destroyed its discards. The list is emptied before they die,
    // as their destructors may add to it.
    if (entry.life.valid()) std::exchange(entry.sprite->discarded_, {}).clear();
  }
}

void Stage::visitVisible(const std::function<void(const DisplayObject&)>& visit) const {
  visitChildren(*this, rootState(), visit);
}

DisplayObject* Stage::objectAt(Vec2 localPoint) {
  DisplayObject* hit = Sprite::objectAt(localPoint);
  return hit ? hit : this;
}

}  // namespace engine
