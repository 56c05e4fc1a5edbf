// A window onto a row or column of items that the finger drags and throws, freely or from page to page.
#pragma once

#include <optional>

#include "engine/core/Juggler.h"
#include "engine/display/Sprite.h"

namespace engine {

enum class Axis { horizontal, vertical };

struct ScrollerOptions {
  double width = 0;
  double height = 0;
  Axis axis = Axis::horizontal;
  double gap = 0;       // Between two items. Negative makes them overlap.
  double padding = 0;   // Before the first item and after the last.
  double pageSize = 0;  // It comes to rest on multiples of this. 0 scrolls freely.
  // Stage units a second, about an inch on a phone. A slower release settles on the nearest page.
  double minimumPageThrowVelocity = 110;
  bool snapToPixels = false;  // The content stands on whole units.
};

// Add the items to `content`, then call `layOut`. A touch that turns into a drag is cancelled for the item
// on which it began, so it is no tap.
class Scroller : public Sprite, public Animatable {
 public:
  Scroller(Juggler& juggler, const ScrollerOptions& options);

  Sprite content;

  // Lines up the children of `content` by their present bounds, centred across the axis. They stay there
  // when they are scaled later.
  void layOut();

  // How far the content has moved. A drag can pull it a little below 0 and above the maximum.
  [[nodiscard]] double scrollPosition() const { return position_; }
  // Half-way between two pages counts as the higher one.
  [[nodiscard]] int nearestPage() const;
  // Dragged, thrown or animated.
  [[nodiscard]] bool isScrolling() const { return dragging_ || glide_.has_value(); }

  // Both clamp their target, and take the content from a finger that holds it.
  void scrollToPosition(double position, Seconds duration = 0s);
  void scrollToPage(int page, Seconds duration = 0s);
  // Ends a drag, throw or animation. Between two pages, it then settles on the nearest.
  void stopScrolling();

  void advanceTime(Seconds time) override;

 protected:
  [[nodiscard]] Rect boundsUnder(const Transform& toSpace) const override;
  [[nodiscard]] DisplayObject* objectAt(Vec2 localPoint) override;
  void handleTouch(const Touch& touch) override;

 private:
  struct Glide {
    double from;
    double to;
    Seconds duration;
    Seconds elapsed{};
  };

  [[nodiscard]] double along(Vec2 vector) const;
  [[nodiscard]] Vec2 vectorOf(double along, double across) const;
  [[nodiscard]] double clamped(double position) const;
  void moveTo(double position);
  void beginDrag(const Touch& touch, double fingerAt);
  void drag(double fingerAt);
  void release(double velocity);

  Juggler& juggler_;
  ScrollerOptions options_;
  double position_ = 0;
  double maxPosition_ = 0;
  std::optional<Glide> glide_;

  std::optional<int> finger_;
  bool dragging_ = false;
  double grip_ = 0;  // The point of the content that the finger holds.
  double velocity_ = 0;
  double lastPosition_ = 0;
};

}  // namespace engine
