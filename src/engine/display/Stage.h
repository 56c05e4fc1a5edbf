// The root of the display tree: what of it the window shows, its touches and its fonts.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/display/Current.h"
#include "engine/display/FontBook.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchRouter.h"

namespace engine {

// "Global" coordinates are the stage's. Its own position and scale stay as they are: see `setViewport`.
class Stage final : public Sprite, public Current<Stage> {
 public:
  // One stage unit is one window pixel until the viewport is set.
  Stage(int windowWidth, int windowHeight);

  Color color = BLACK;
  FontBook fonts;
  TouchRouter touches{*this};  // touches.press(id, stage.fromWindow(pixel))

  // `visibleArea`, in stage units, fills a window of that many pixels.
  void setViewport(int windowWidth, int windowHeight, const Rect& visibleArea);
  [[nodiscard]] const Rect& visibleArea() const { return visibleArea_; }
  [[nodiscard]] Vec2 fromWindow(Vec2 pixel) const { return toWindow_.inverse().apply(pixel); }
  [[nodiscard]] Vec2 toWindow(Vec2 point) const { return toWindow_.apply(point); }
  // From the own coordinates of something on the stage to the window's pixels.
  [[nodiscard]] Transform toWindowFrom(const DisplayObject& object) const {
    return toWindow_ * object.globalTransform();
  }

  void render(Renderer& renderer);

  // Destroys what has been discarded. Call it once a frame, outside every callback.
  void collectGarbage();

  // Visits, back to front, whatever is not hidden, faded out, clipped away or off the screen. A button is
  // followed by its label. `visit` must not change the tree.
  void visitVisible(const std::function<void(const DisplayObject&)>& visit) const;

  // findVisible<Button>(), findVisible<TextField>()
  template <class T>
  [[nodiscard]] std::vector<const T*> findVisible() const {
    std::vector<const T*> found;
    visitVisible([&found](const DisplayObject& object) {
      if (const auto* match = dynamic_cast<const T*>(&object)) found.push_back(match);
    });
    return found;
  }

 protected:
  // A touch on nothing is the stage's own.
  [[nodiscard]] DisplayObject* objectAt(Vec2 localPoint) override;

 private:
  friend class Sprite;

  struct Littered {
    Sprite* sprite;
    Lease life;
  };

  [[nodiscard]] RenderState rootState() const;

  int windowWidth_ = 0;
  int windowHeight_ = 0;
  Rect visibleArea_;
  Transform toWindow_;
  std::vector<Littered> littered_;  // The sprites that hold discarded children.
};

}  // namespace engine
