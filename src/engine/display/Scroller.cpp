/*
 * Lays items out in a row or column behind a clipping window and scrolls them by finger, by glide
 * or by page. One offset, `position_`, drives it all: `moveTo` shifts the content the opposite
 * way, so the offset grows as the content moves towards its start. Touches become a drag, whose
 * speed `advanceTime` samples on each tick, and letting go turns that speed into a glide that
 * `advanceTime` then plays out. `layOut` has to run after the items change, since the furthest
 * offset is worked out there.
 */
#include "engine/display/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Easing.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

constexpr double DRAG_THRESHOLD = 6;        // Stage units that a tap may wander.
constexpr double ELASTICITY = 0.33;         // How far the content follows the finger beyond an end.
constexpr double VELOCITY_SMOOTHING = 0.4;  // The share of the last step in the finger's velocity.
constexpr double MIN_THROW_VELOCITY = 20;
constexpr Seconds SETTLING_TIME = 0.4s;
constexpr Seconds THROW_TIME = 1.2s;
// The cubic ease-out of a glide starts at this multiple of its mean speed.
constexpr double GLIDE_START_SPEED = 3;

}  // namespace

Scroller::Scroller(Juggler& juggler, const ScrollerOptions& options) : juggler_(juggler), options_(options) {
  clipRect = Rect{0, 0, options.width, options.height};
  addChild(content);
}

double Scroller::along(Vec2 vector) const { return options_.axis == Axis::horizontal ? vector.x : vector.y; }

// The inverse of `along`: the same layout and drag code serves both axes through these two.
Vec2 Scroller::vectorOf(double along, double across) const {
  return options_.axis == Axis::horizontal ? Vec2{along, across} : Vec2{across, along};
}

double Scroller::clamped(double position) const { return std::clamp(position, 0.0, maxPosition_); }

void Scroller::layOut() {
  const Vec2 window{options_.width, options_.height};
  // The sides are swapped, so this is half of the window's size across the axis.
  const double middle = along({window.y, window.x}) / 2;
  double next = options_.padding;
  for (DisplayObject* item : content.children()) {
    const Rect area = item->bounds();
    const double length = along({area.width, area.height});
    // Moves by the distance from the centre of the item's bounds, so an item whose origin is not
    // at its centre still lands in the middle.
    item->setPosition(item->position() + vectorOf(next + length / 2, middle) - area.center());
    next += length + options_.gap;
  }
  maxPosition_ = std::max(next - options_.gap + options_.padding - along(window), 0.0);
  // Rounded padding must not leave the last page a hair off its place.
  if (options_.pageSize > 0) {
    const double lastPage = std::round(maxPosition_ / options_.pageSize) * options_.pageSize;
    if (std::abs(lastPage - maxPosition_) <= 1) maxPosition_ = lastPage;
  }
  moveTo(clamped(position_));
}

int Scroller::nearestPage() const {
  return options_.pageSize > 0 ? static_cast<int>(std::lround(clamped(position_) / options_.pageSize)) : 0;
}

void Scroller::moveTo(double position) {
  position_ = position;
  // Only the content is rounded; `position_` keeps its fraction, so slow glides and speeds lose
  // nothing.
  content.setPosition(vectorOf(options_.snapToPixels ? -std::round(position) : -position, 0));
}

void Scroller::scrollToPosition(double position, Seconds duration) {
  // A scroll asked for in mid-drag drops the finger, whose further moves are then ignored. A
  // finger that has not begun to drag is kept and may still do so.
  if (dragging_) finger_.reset();
  dragging_ = false;
  glide_.reset();
  const double target = clamped(position);
  if (duration <= 0s || target == position_) return moveTo(target);
  glide_ = Glide{position_, target, duration};
  juggler_.add(life(), *this);
}

void Scroller::scrollToPage(int page, Seconds duration) {
  scrollToPosition(page * options_.pageSize, duration);
}

void Scroller::stopScrolling() { release(0); }

void Scroller::advanceTime(Seconds time) {
  if (dragging_ && time > 0s) {
    // Eases towards the newest speed: from rest, steady steps of 100 units a second give 40, 64,
    // then 78.4. A tick of no time is skipped, as it would divide by zero.
    velocity_ = std::lerp(velocity_, (position_ - lastPosition_) / time.count(), VELOCITY_SMOOTHING);
    lastPosition_ = position_;
  }
  if (!glide_) return;
  glide_->elapsed += time;
  const bool arrived = glide_->elapsed + TIME_MARGIN >= glide_->duration;
  moveTo(std::lerp(glide_->from, glide_->to,
                   ease(Ease::easeOut, arrived ? 1 : glide_->elapsed / glide_->duration)));
  if (arrived) glide_.reset();
}

Rect Scroller::boundsUnder(const Transform& toSpace) const {
  return toSpace.apply(Rect{0, 0, options_.width, options_.height});
}

DisplayObject* Scroller::objectAt(Vec2 localPoint) {
  // During a drag no item is found under a finger, only the scroller itself.
  DisplayObject* item = dragging_ ? nullptr : Sprite::objectAt(localPoint);
  // Between the items the scroller itself is touched, as any display object is within its bounds.
  return item ? item : DisplayObject::objectAt(localPoint);  // NOLINT(bugprone-parent-virtual-call)
}

void Scroller::handleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::began && !finger_) finger_ = touch.id;
  if (finger_ != touch.id) return;

  const double fingerAt = along(globalToLocal(touch.position));
  if (touch.phase == TouchPhase::ended) {
    finger_.reset();
    if (dragging_) release(touch.cancelled ? 0 : velocity_);
  } else if (dragging_) {
    drag(fingerAt);
  } else if (glide_ && options_.pageSize == 0) {
    beginDrag(touch, fingerAt);  // A finger on a rolling list holds it.
  } else if (const double way = fingerAt - along(globalToLocal(touch.start));
             std::abs(way) > DRAG_THRESHOLD) {
    // The grip is taken where the finger crossed the threshold, so a first move of 10 units
    // scrolls by 4 rather than jumping by 10.
    beginDrag(touch, fingerAt - way + std::copysign(DRAG_THRESHOLD, way));
    drag(fingerAt);
  }
}

void Scroller::beginDrag(const Touch& touch, double fingerAt) {
  dragging_ = true;
  glide_.reset();
  const double inside = clamped(position_);
  // Undoes the stretch that `drag` applies, so content caught beyond an end stays put: with an end
  // at 100 and the offset at 133, the wanted offset is 200, which `drag` turns back into 133.
  grip_ = fingerAt + inside + (position_ - inside) / ELASTICITY;
  velocity_ = 0;
  lastPosition_ = position_;
  juggler_.add(life(), *this);
  touch.stage->touches.capture(touch.id, *this);
}

void Scroller::drag(double fingerAt) {
  const double wanted = grip_ - fingerAt;
  moveTo(std::lerp(clamped(wanted), wanted, ELASTICITY));
}

void Scroller::release(double velocity) {
  if (options_.pageSize > 0) {
    if (std::abs(velocity) < options_.minimumPageThrowVelocity)
      return scrollToPage(nearestPage(), SETTLING_TIME);
    const double page = position_ / options_.pageSize;
    // A throw goes to the next page in its direction, however near: from page 1.3, forwards to 2
    // or back to 1. `scrollToPosition` keeps it within the ends.
    return scrollToPage(static_cast<int>(velocity > 0 ? std::ceil(page) : std::floor(page)), SETTLING_TIME);
  }
  if (std::abs(velocity) < MIN_THROW_VELOCITY || position_ != clamped(position_)) {
    return scrollToPosition(position_, SETTLING_TIME);
  }
  // It leaves the finger at the finger's speed. Near an end it brakes harder.
  const double target = clamped(position_ + velocity * THROW_TIME.count() / GLIDE_START_SPEED);
  // At 500 units a second the glide covers 200 units in 1.2 seconds; with only 50 left before the
  // end it takes 0.3, still starting at 500.
  scrollToPosition(target, Seconds(GLIDE_START_SPEED * (target - position_) / velocity));
}

}  // namespace engine
