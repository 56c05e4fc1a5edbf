#include "engine/display/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/RenderState.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace engine {

Sprite::~Sprite() {
  removeChildren();
  discarded_.clear();
  // Newest first, like members: a child may hold on to an older one.
  while (!owned_.empty()) {
    const std::unique_ptr<DisplayObject> child = std::move(owned_.back());
    owned_.pop_back();
  }
}

void Sprite::keep(std::unique_ptr<DisplayObject> child) {
  addChild(*child);
  child->keeper_ = this;
  owned_.push_back(std::move(child));
}

void Sprite::addChildAt(DisplayObject& child, int index) {
  for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == &child) throw std::logic_error("a display object cannot be inside itself");
  }
  child.removeFromParent();
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), &child);
  child.parent_ = this;
}

void Sprite::removeChild(DisplayObject& child) {
  if (child.parent_ != this) return;
  std::erase(children_, &child);
  child.parent_ = nullptr;
}

void Sprite::removeChildren() {
  for (DisplayObject* child : children_) child->parent_ = nullptr;
  children_.clear();
}

void Sprite::discard(DisplayObject& child) {
  child.removeFromParent();
  if (child.keeper_) child.keeper_->giveUp(child);
}

void Sprite::discardChildren() {
  while (!children_.empty()) discard(*children_.back());
}

// The child waits here and not on the stage, so that it never outlives the sprite that made it.
void Sprite::giveUp(DisplayObject& child) {
  child.keeper_ = nullptr;
  const auto found =
      std::find_if(owned_.begin(), owned_.end(), [&](const auto& owned) { return owned.get() == &child; });
  if (found == owned_.end()) return;
  discarded_.push_back(std::move(*found));
  owned_.erase(found);
  if (Stage* stage = Stage::current()) stage->littered_.push_back({this, life().lease()});
}

bool Sprite::contains(const DisplayObject& object) const {
  return &object == this || (object.parent_ && contains(*object.parent_));
}

Rect Sprite::boundsUnder(const Transform& toSpace) const {
  std::optional<Rect> all;
  for (const DisplayObject* child : children_) {
    const Rect area = child->boundsUnder(toSpace * child->transform());
    all = all ? unionOf(*all, area) : area;
  }
  return all.value_or(toSpace.apply(Rect{}));
}

DisplayObject* Sprite::objectAt(Vec2 localPoint) {
  if (clipRect && !clipRect->contains(localPoint)) return nullptr;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    DisplayObject& child = **it;
    const Transform toParent = child.transform();
    if (toParent.determinant() == 0) continue;
    if (DisplayObject* hit = child.hitTest(toParent.inverse().apply(localPoint))) return hit;
  }
  return nullptr;
}

namespace {

// Where an object may draw, in its own units: a text's letters and their outline may reach past its box, as
// far as its drawing looks for them.
Rect drawnArea(const DisplayObject& object) {
  const Rect bounds = object.localBounds();
  const auto* text = dynamic_cast<const TextField*>(&object);
  if (!text || text->layout().glyphs.empty()) return bounds;
  const TextLayout& set = text->layout();
  return unionOf(bounds, set.bounds.inflated(set.size, set.size));
}

// Inside a sprite held still, what its picture shows, and the boxes on the window of what moves, as far as
// they can be seen.
void survey(const Sprite& sprite, const RenderState& state, std::vector<Renderer::Still::Shown>& pictured,
            std::vector<Rect>& boxes) {
  const RenderState inside = state.clippedBy(sprite);
  for (const DisplayObject* child : sprite.children()) {
    if (!RenderState::shows(*child)) continue;
    const RenderState childState = inside.enter(*child);
    const auto* container = dynamic_cast<const Sprite*>(child);
    const auto box = [&] {
      return intersectionOf(childState.toWindow.apply(drawnArea(*child)), inside.clip);
    };
    if (child->movesWhileStill) {
      if (const Rect moving = box(); moving.width > 0 && moving.height > 0) boxes.push_back(moving);
      continue;
    }
    pictured.push_back({child, container ? Rect{} : box(), child->look()});
    if (container) survey(*container, childState, pictured, boxes);
  }
}

}  // namespace

void Sprite::draw(Renderer& renderer, const RenderState& state) {
  if (!still_) return drawChildren(renderer, state);
  Renderer::Still still{.sprite = this, .life = life().lease(), .changes = changes_};
  std::vector<Rect> boxes;
  survey(*this, state, still.pictured, boxes);
  renderer.drawStill(
      still, state, [&](const RenderState& live) { drawChildren(renderer, live); }, boxes);
}

void Sprite::drawChildren(Renderer& renderer, const RenderState& state) {
  const RenderState inside = state.clippedBy(*this);
  const bool leavingOutWhatMoves = renderer.makingStillPicture();
  for (DisplayObject* child : children_) {
    if (RenderState::shows(*child) && !(leavingOutWhatMoves && child->movesWhileStill)) {
      child->draw(renderer, inside.enter(*child));
    }
  }
}

}  // namespace engine
