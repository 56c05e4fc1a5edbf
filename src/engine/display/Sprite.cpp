#include "engine/display/Sprite.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/display/ParticleSystem.h"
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
// far as its drawing looks for them, a particle system's particles fly from its point, and a sprite draws as
// far as what it holds does. A sprite that shows nothing of what it holds, as glitches all hidden between
// their bursts, draws nowhere, however far its hidden ones lie.
std::optional<Rect> drawnArea(const DisplayObject& object) {
  if (const auto* particles = dynamic_cast<const ParticleSystem*>(&object)) return particles->drawnArea();
  const Rect bounds = object.localBounds();
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    std::optional<Rect> area;
    for (const DisplayObject* child : sprite->children()) {
      if (!RenderState::shows(*child)) continue;
      if (const std::optional<Rect> drawn = drawnArea(*child)) {
        area = unionOf(area.value_or(bounds), child->transform().apply(*drawn));
      }
    }
    if (!area) return std::nullopt;
    return sprite->clipRect ? intersectionOf(*area, *sprite->clipRect) : *area;
  }
  const auto* text = dynamic_cast<const TextField*>(&object);
  if (!text || text->layout().glyphs.empty()) return bounds;
  const TextLayout& set = text->layout();
  return unionOf(bounds, set.bounds.inflated(set.size, set.size));
}

// Inside a sprite held still, what its picture shows, and what moves, as far as it can be seen, with how
// many of the things that the picture shows come before each.
void survey(Sprite& sprite, const RenderState& state, std::vector<Renderer::Still::Shown>& pictured,
            std::vector<Renderer::Moving>& moving, std::vector<std::size_t>& after) {
  const RenderState inside = state.clippedBy(sprite);
  for (DisplayObject* child : sprite.children()) {
    if (!RenderState::shows(*child)) continue;
    const RenderState childState = inside.enter(*child);
    auto* container = dynamic_cast<Sprite*>(child);
    const auto box = [&] {
      const std::optional<Rect> drawn = drawnArea(*child);
      return drawn ? intersectionOf(childState.toWindow.apply(*drawn), inside.clip) : Rect{};
    };
    if (child->moving()) {
      if (const Rect moves = box(); moves.width > 0 && moves.height > 0) {
        moving.push_back({child, childState, moves});
        after.push_back(pictured.size());
      }
      continue;
    }
    pictured.push_back({child, container ? Rect{} : box(), child->look()});
    if (container) survey(*container, childState, pictured, moving, after);
  }
}

// What moves with nothing drawn after it over it, neither in the picture nor among what moves under such,
// is drawn over all the rest. An edge that falls between pixels touches the pixel beside it.
void findWhatMovesOverAll(std::span<Renderer::Moving> moving, std::span<const std::size_t> after,
                          std::span<const Renderer::Still::Shown> pictured) {
  std::vector<Rect> later;
  std::size_t shown = pictured.size();
  const auto covers = [](const Rect& over, const Rect& under) {
    const Rect both = intersectionOf(over.inflated(1, 1), under);
    return both.width > 0 && both.height > 0;
  };
  for (std::size_t index = moving.size(); index-- > 0;) {
    for (; shown > after[index]; --shown) {
      const Rect& box = pictured[shown - 1].box;
      if (box.width > 0 && box.height > 0) later.push_back(box);
    }
    Renderer::Moving& mover = moving[index];
    mover.overAll =
        std::none_of(later.begin(), later.end(), [&](const Rect& box) { return covers(box, mover.box); });
    if (!mover.overAll) later.push_back(mover.box);
  }
}

}  // namespace

void Sprite::draw(Renderer& renderer, const RenderState& state) {
  if (!still_) return drawChildren(renderer, state);
  Renderer::Still still{.sprite = this,
                        .life = life().lease(),
                        .changes = changes_,
                        .drawAgain = [this, &renderer](const RenderState& again) { draw(renderer, again); }};
  std::vector<Renderer::Moving> moving;
  std::vector<std::size_t> after;
  survey(*this, state, still.pictured, moving, after);
  findWhatMovesOverAll(moving, after, still.pictured);
  renderer.drawStill(
      still, state, [&](const RenderState& live) { drawChildren(renderer, live); }, moving,
      [&](const Renderer::Moving& alone) { alone.object->draw(renderer, alone.state); });
}

void Sprite::drawChildren(Renderer& renderer, const RenderState& state) {
  const RenderState inside = state.clippedBy(*this);
  for (DisplayObject* child : children_) {
    if (RenderState::shows(*child) && !renderer.leavesOut(*child))
      child->draw(renderer, inside.enter(*child));
  }
}

}  // namespace engine
