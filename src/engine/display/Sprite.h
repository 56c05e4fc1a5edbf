// A container of display objects, which are drawn in the order of their indices.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

// Owning and linking are separate. A child made by `add` belongs to this sprite until it is discarded or
// the sprite dies, even while it is unlinked or linked elsewhere. A child given to `addChild` belongs to
// somebody else (typically it is a member) and unlinks itself when it dies.
class Sprite : public DisplayObject {
 public:
  Sprite() = default;
  ~Sprite() override;

  // Nothing outside it is drawn or touched. In the sprite's own units; it does not turn with a rotation.
  std::optional<Rect> clipRect;

  // Held still, the sprite is drawn from a picture of itself kept from an earlier frame, for the cost of one
  // quad over the window, while what it holds stays as it is. The picture is made again when the window's
  // size or density changes, when the sprite's place, look or clip on the window do, when something that it
  // shows comes, goes, moves, changes its look (DisplayObject::look), or starts or stops moving, and after
  // `changed`: where that is in a few boxes, only in them. Only what is drawn first in a frame, such as a
  // screen's level under its pop-up, is kept so.
  void holdStill(bool still = true) { still_ = still; }
  [[nodiscard]] bool heldStill() const { return still_; }
  // What the sprite holds has changed while it is held still, in a way that the sprite cannot see in the
  // places and looks of what it shows, such as what an object draws of its own beyond its box.
  void changed() { ++changes_; }

  // Makes a child on top of the others. Braces need their type here: add<TextField>(9, 9, "", TextFormat{}).
  template <std::derived_from<DisplayObject> T, class... Args>
  T& add(Args&&... args) {
    return adopt(std::make_unique<T>(std::forward<Args>(args)...));
  }

  // The same for a child that was made elsewhere.
  template <std::derived_from<DisplayObject> T>
  T& adopt(std::unique_ptr<T> child) {
    T& added = *child;
    keep(std::move(child));
    return added;
  }

  // Both take the child from its present parent, so they also reorder. The index is clamped.
  void addChild(DisplayObject& child) { addChildAt(child, numChildren()); }
  void addChildAt(DisplayObject& child, int index);

  // Only unlinks. Does nothing to what is not a child.
  void removeChild(DisplayObject& child);
  void removeChildren();

  // Unlinks `child` now. If a sprite owns it, Stage::collectGarbage destroys it at the end of the frame.
  void discard(DisplayObject& child);
  void discardChildren();

  [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
  // Copy it before a loop that adds or removes children.
  [[nodiscard]] const std::vector<DisplayObject*>& children() const { return children_; }
  [[nodiscard]] DisplayObject& getChildAt(int index) const { return *children_.at(index); }
  // Whether `object` is this sprite or lies anywhere inside it.
  [[nodiscard]] bool contains(const DisplayObject& object) const;

 protected:
  // Hidden children count too.
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override;
  [[nodiscard]] DisplayObject* objectAt(Vec2 localPoint) override;
  void draw(Renderer& renderer, const RenderState& state) override;

 private:
  friend class Stage;

  void keep(std::unique_ptr<DisplayObject> child);
  void giveUp(DisplayObject& child);
  void drawChildren(Renderer& renderer, const RenderState& state);

  std::vector<DisplayObject*> children_;
  std::vector<std::unique_ptr<DisplayObject>> owned_;
  std::vector<std::unique_ptr<DisplayObject>> discarded_;
  bool still_ = false;
  int changes_ = 0;
};

}  // namespace engine
