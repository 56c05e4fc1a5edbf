// Where and how one element is drawn in one frame: its placement attributes and its tracks, added up.
#pragma once

#include <string>
#include <string_view>

namespace bake {

class Pose {
 public:
  /// These take an attribute, or the value of a track. They return false if it is no part of a pose.
  bool place(std::string_view attribute, std::string_view value);
  bool animate(std::string_view property, std::string_view value);

  bool visible() const;
  /// As an SVG transform list; empty when nothing moves.
  std::string transform() const;
  /// The markup of the filter primitive that tints; empty when there is no tint.
  std::string tintPrimitive() const;

  double opacity = 1;

 private:
  struct Pair {
    double x, y;
  };

  void stretch(double x, double y) { scale_ = {scale_.x * x, scale_.y * y}; }

  Pair at_{0, 0};
  Pair pivot_{0, 0};
  Pair scale_{1, 1};
  double turn_ = 0;
  double skew_ = 0;
  bool shown_ = true;
  unsigned tint_ = 0;
  double tintAmount_ = 0;
};

}  // namespace bake
