// Puts pictures and texts into the HUD and the pop-ups.
#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "game/Shortcuts.h"

namespace game {

// What a count shows, in any order.
inline constexpr std::string_view DIGITS = "0123456789";

// The panels' and the cards' pictures are drawn at twice the size at which they are shown.
inline constexpr double HALF_SIZE = 0.5;

// With its middle on `at`.
inline Image& addCentred(Sprite& parent, std::string_view picture, Vec2 at = {}, double scale = 1) {
  auto& image = parent.add<Image>(texture(picture));
  image.alignPivot();
  image.setPosition(at);
  image.setScale(scale);
  return image;
}

inline TextField& addText(Sprite& parent, const Rect& box, std::string text, TextFormat format) {
  auto& field = parent.add<TextField>(box.width, box.height, std::move(text), std::move(format));
  field.setPosition(box.x, box.y);
  return field;
}

constexpr Rect boxAround(Vec2 middle, double width, double height) {
  return {middle.x - width / 2, middle.y - height / 2, width, height};
}

// A box that hangs from the middle of its top edge.
constexpr Rect boxBelow(Vec2 top, double width, double height) {
  return {top.x - width / 2, top.y, width, height};
}

// Four copies of a top left quarter, mirrored about `middle`, which each passes by `overlap`.
inline void addQuarters(Sprite& parent, std::string_view picture, Vec2 middle, double overlap = 0) {
  for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    auto& quarter = parent.add<Image>(texture(picture));
    quarter.pivotX = quarter.texture.width() - overlap;
    quarter.pivotY = quarter.texture.height() - overlap;
    quarter.setPosition(middle);
    quarter.scaleX = mirror.x;
    quarter.scaleY = mirror.y;
  }
}

}  // namespace game
