/*
 * Sorts tag and attribute names of picture sources into those with a meaning here and those that
 * are SVG's own, and writes SVG text. The name checks hold no state but tables built on first use.
 * Elements are written from the inside out, as element() takes its content as finished markup.
 */
#include "bake/pictures/Markup.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/pictures/Values.h"

namespace bake {

TagKind kindOf(std::string_view tag) {
  static const auto KINDS = [] {
    std::map<std::string, TagKind, std::less<>> kinds = {{"slot", TagKind::slot}, {"use", TagKind::use}};
    const auto add = [&kinds](TagKind kind, std::string_view tags) {
      for (const auto& name : split(tags)) kinds[name] = kind;
    };
    add(TagKind::declaration, "defs style include skin template tracks let default title desc");
    add(TagKind::resource, "linearGradient radialGradient pattern clipPath mask filter marker");
    add(TagKind::group, "g symbol");
    add(TagKind::drawing, "picture clip");
    add(TagKind::loop, "for scatter");
    add(TagKind::plain, "svg path rect circle ellipse line polyline polygon text tspan stop");
    return kinds;
  }();
  if (const auto found = KINDS.find(tag); found != KINDS.end()) return found->second;
  // Filter primitives such as feGaussianBlur are known by their prefix alone, so a misspelt one is
  // not reported here.
  if (tag.starts_with("fe")) return TagKind::plain;
  throw std::invalid_argument(fmt::format("unknown element <{}>", tag));
}

bool isParameter(std::string_view attribute) {
  static const std::set<std::string_view> OWN = {"id",      "href", "if",     "skin",      "class", "style",
                                                 "x",       "y",    "at",     "turn",      "skew",  "scale",
                                                 "squash",  "show", "pivot",  "transform", "tint",  "fill",
                                                 "opacity", "mask", "stroke", "filter",    "color"};
  // SVG's other properties have a hyphen, which the name of a value cannot.
  return !OWN.contains(attribute) && attribute.find('-') == std::string_view::npos;
}

bool isAnimatable(std::string_view property) {
  static const auto OTHERS = split(
      "move fade swap d points r rx ry cx cy fx fy x1 y1 x2 y2 dx dy width height offset "
      "stdDeviation gradientTransform patternTransform");
  // The first test lets values through, as in "$size", and the second the placing and painting
  // names and hyphenated ones such as "stroke-width". A plain SVG name such as "r" looks like a
  // parameter, so it must be in the list.
  return property.starts_with('$') || !isParameter(property) || std::ranges::count(OTHERS, property) > 0;
}

std::string escaped(std::string_view text) {
  std::string result;
  for (const char c : text) {
    switch (c) {
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '"': result += "&quot;"; break;
      default: result += c;
    }
  }
  return result;
}

std::string element(std::string_view tag, const Attributes& attributes, std::string_view content) {
  std::string markup = fmt::format("<{}", tag);
  // Only values are escaped: a fill of a"b is written as a&quot;b. Tag, names and content go out
  // as they are, so text must be escaped before it is passed as content.
  for (const auto& [name, value] : attributes) markup += fmt::format(R"( {}="{}")", name, escaped(value));
  return markup += content.empty() ? "/>" : fmt::format(">{}</{}>", content, tag);
}

}  // namespace bake
