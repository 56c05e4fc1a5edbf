/*
 * Gathers an element's placement attributes and track values into one pose, then writes it out as
 * an SVG transform and a tint filter. Offsets, turns and skews add up while scales and opacities
 * multiply, so a track builds on what the attributes set. Pivot, show and tint are replaced by the
 * latest value.
 */
#include "bake/pictures/Pose.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/pictures/Expression.h"
#include "bake/pictures/Values.h"

namespace bake {

bool Pose::place(std::string_view attribute, std::string_view value) {
  if (attribute == "at") {
    const auto offset = toNumbers(value, 2, 2);
    at_ = {at_.x + offset[0], at_.y + offset[1]};
  } else if (attribute == "pivot") {
    const auto pivot = toNumbers(value, 2, 2);
    pivot_ = {pivot[0], pivot[1]};
  } else if (attribute == "turn") {
    turn_ += toNumber(value);
  } else if (attribute == "skew") {
    skew_ += toNumber(value);
  } else if (attribute == "scale") {
    const auto factors = toNumbers(value, 1, 2);
    // A single number is both front and back, so "2" scales both axes and "2 1" only the width.
    stretch(factors.front(), factors.back());
  } else if (attribute == "squash") {
    // Keeps the area: a squash of 2 doubles the width and halves the height.
    stretch(toNumber(value), 1 / toNumber(value));
  } else if (attribute == "opacity") {
    opacity *= toNumber(value);
  } else if (attribute == "show") {
    shown_ = isTrue(value);
  } else if (attribute == "tint") {
    const auto words = split(value);
    if (words.empty() || words.size() > 2) throw std::invalid_argument("a tint is a colour and an amount");
    tint_ = toColor(words[0]);
    tintAmount_ = words.size() > 1 ? std::clamp(toNumber(words[1]), 0.0, 1.0) : 1;
  } else {
    return false;
  }
  return true;
}

bool Pose::animate(std::string_view property, std::string_view value) {
  if (property == "move") return place("at", value);
  // One axis becomes an offset with 0 for the other, so tracks for x and y add up independently.
  if (property == "x") return place("at", fmt::format("{} 0", toNumber(value)));
  if (property == "y") return place("at", fmt::format("0 {}", toNumber(value)));
  return place(property == "fade" ? "opacity" : property, value);
}

bool Pose::visible() const {
  // A transform that flattens a shape cannot be inverted, which the renderer takes for an error.
  constexpr double SMALLEST_SCALE = 1e-3;
  return shown_ && opacity > 0 && std::min(std::abs(scale_.x), std::abs(scale_.y)) >= SMALLEST_SCALE;
}

std::string Pose::transform() const {
  std::string around;
  if (turn_ != 0) around += fmt::format("rotate({})", numberText(turn_));
  if (skew_ != 0) around += fmt::format("skewX({})", numberText(skew_));
  if (scale_.x != 1 || scale_.y != 1)
    around += fmt::format("scale({} {})", numberText(scale_.x), numberText(scale_.y));
  const auto translation = [](double x, double y) {
    return x == 0 && y == 0 ? "" : fmt::format("translate({} {})", numberText(x), numberText(y));
  };
  // Without a turn, skew or scale the two pivot shifts would cancel out, so they are left out.
  if (around.empty()) return translation(at_.x, at_.y);
  // SVG applies the list from right to left: the pivot goes to the origin, the shape is scaled,
  // skewed and turned there, and then it moves back along with the offset.
  return translation(at_.x + pivot_.x, at_.y + pivot_.y) + around + translation(-pivot_.x, -pivot_.y);
}

std::string Pose::tintPrimitive() const {
  if (tintAmount_ == 0) return {};
  // Each channel becomes channel * (1 - amount) + tint * amount. For 0xFF0000 at 0.25 all channels
  // are scaled by 0.75 and red gains 0.25. The last row of the matrix leaves alpha alone.
  const auto added = [this](int shift) { return numberText((tint_ >> shift & 0xFF) / 255.0 * tintAmount_); };
  return fmt::format(R"(<feColorMatrix values="{0} 0 0 0 {1} 0 {0} 0 0 {2} 0 0 {0} 0 {3} 0 0 0 1 0"/>)",
                     numberText(1 - tintAmount_), added(16), added(8), added(0));
}

}  // namespace bake
