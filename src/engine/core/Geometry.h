// Points, rectangles and angles on the stage, where y grows downward.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

inline constexpr double PI = std::numbers::pi;

constexpr double toRadians(double degrees) { return degrees * PI / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / PI; }

struct Vec2 {
  double x = 0;
  double y = 0;

  // The angle is in radians. As y grows downward, a positive one turns clockwise on the screen: a
  // quarter turn, PI / 2, points down.
  [[nodiscard]] static Vec2 polar(double length, double angle) {
    return {length * std::cos(angle), length * std::sin(angle)};
  }
  [[nodiscard]] double length() const { return std::sqrt(x * x + y * y); }
  // In radians from -PI to PI, as polar() takes it. The default vector gives 0.
  [[nodiscard]] double angle() const { return std::atan2(y, x); }
  [[nodiscard]] constexpr double dot(Vec2 other) const { return x * other.x + y * other.y; }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Compares exactly, without tolerance, so results of arithmetic that differ by rounding are
  // unequal.
  constexpr bool operator==(const Vec2&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  [[nodiscard]] constexpr double right() const { return x + width; }
  [[nodiscard]] constexpr double bottom() const { return y + height; }
  [[nodiscard]] constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr bool contains(Vec2 point) const {
    // The left and top edges belong to the rectangle, the right and bottom ones do not. From x 0
    // with width 10, 0 is inside and 10 is outside, so neighbours never share a point.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }
  [[nodiscard]] constexpr bool intersects(const Rect& other) const {
    // Rectangles that only touch do not intersect: 0 to 10 and 10 to 20 fail at 10 < 10.
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
  }
  [[nodiscard]] constexpr Rect inflated(double dx, double dy) const {
    // Each side moves out, so the centre stays: a width of 10 with `dx` 2 becomes 14. Negative
    // amounts shrink it.
    return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
