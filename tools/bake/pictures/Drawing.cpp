/*
 * Reads the measures of a picture or clip and expands it into SVG text. drawingsOf builds a scope
 * from the files in reach and lets an Expander collect the drawings, each with its own copy of
 * that scope. Later documents() sets the variables of each drawn frame on a fresh copy and expands
 * the same node again, with one Animator for the whole clip.
 */
#include "bake/pictures/Drawing.h"

#include <algorithm>
#include <cmath>

#include "bake/pictures/Expander.h"
#include "bake/pictures/Expression.h"
#include "bake/pictures/Image.h"
#include "bake/pictures/Markup.h"
#include "bake/pictures/SourceFile.h"
#include "bake/pictures/Values.h"

namespace bake {
namespace {

constexpr int MOST_FRAMES = 1000;

Drawing::Box boxOf(const Attributes& attributes) {
  if (!attributes.find("box") && !attributes.find("size"))
    throw std::invalid_argument("'size' or 'box' is missing");
  // A plain size is a box at the origin: `40 30` is read as `0 0 40 30`. Where both are written,
  // `box` wins.
  const auto box = toNumbers(attributes.get("box", "0 0 " + attributes.get("size")), 4, 4);
  return {box[0], box[1], box[2], box[3]};
}

int frameCount(const Attributes& attributes, std::string_view name, std::string_view fallback) {
  const auto count = asNumber(attributes.get(name, fallback));
  if (!count || *count < 1 || *count > MOST_FRAMES || *count != std::floor(*count)) {
    throw std::invalid_argument(fmt::format("'{}' must be a whole number from 1 to {}", name, MOST_FRAMES));
  }
  return static_cast<int>(*count);
}

/// Rounds up, but not for a rounding error.
int pixels(double length) { return static_cast<int>(std::ceil(length - 1e-6)); }

}  // namespace

Drawing::Drawing(const Node& node, const Attributes& attributes, Scope scope)
    : node(&node),
      scope(std::move(scope)),
      name(attributes.get("name")),
      isClip(node.tag == "clip"),
      box(boxOf(attributes)),
      density(toNumber(attributes.get("density", "3"))),
      opaque(isTrue(attributes.get("opaque"))),
      frames(isClip ? frameCount(attributes, "frames", "") : 1),
      hold(frameCount(attributes, "hold", "1")),
      loops(isTrue(attributes.get("loop"))) {
  if (name.empty()) throw std::invalid_argument("'name' is missing");
  if (std::min({box.width, box.height, density}) <= 0 ||
      std::max(box.width, box.height) * density > LARGEST_TEXTURE) {
    throw std::invalid_argument(
        fmt::format("'{}' must measure 1 to {} pixels a side", name, LARGEST_TEXTURE));
  }
  // The parameter of that name has been moved from, hence `this`. With the drawing set, the
  // Expander draws pictures nested in it in place instead of collecting them.
  this->scope.drawing = &node;
}

int Drawing::pixelWidth() const { return pixels(box.width * density); }

int Drawing::pixelHeight() const { return pixels(box.height * density); }

std::vector<std::string> Drawing::documents() const {
  // The last frame that gets a document. With 10 frames and a hold of 4 it is 8, so t runs 0, 0.5,
  // 1. In a loop the span is 10 and t runs 0, 0.4, 0.8, as frame 10 would be frame 0 again. The
  // minimum of 1 avoids 0 / 0 for a single frame.
  const int lastDrawn = (frames - 1) / hold * hold;
  const double span = loops ? frames : std::max(lastDrawn, 1);
  // An opaque picture is stretched over its last, partial pixel, so as to leave no translucent edge.
  const std::string viewBox =
      fmt::format("{} {} {} {}", box.x, box.y, opaque ? box.width : pixelWidth() / density,
                  opaque ? box.height : pixelHeight() / density);
  const Attributes root{
      {{"xmlns", "http://www.w3.org/2000/svg"}, {"viewBox", viewBox}, {"preserveAspectRatio", "none"}}};

  Animator animator({.span = span, .loops = loops});
  std::vector<std::string> documents;
  for (int frame = 0; frame < frames; frame += hold) {
    Scope now = scope;
    now.variables.set("frame", std::to_string(frame));
    now.variables.set("frames", std::to_string(frames));
    now.variables.set("t", fmt::format("{}", frame / span));
    animator.frame = frame;
    // A new Expander for each frame keeps its definitions to the one document.
    documents.push_back(element("svg", root, Expander(animator).frame(*node, now)));
  }
  animator.checkTargets();
  return documents;
}

std::vector<Drawing> drawingsOf(const SourceFile& source, const Node* skin) {
  Scope scope{.source = &source};
  const auto defineAll = [&scope](const Node& parent) {
    for (const Node& node : parent.children) scope.define(node);
  };
  for (const SourceFile* file : skin ? skin->file->closure : std::vector<const SourceFile*>{})
    defineAll(file->root);
  for (const SourceFile* file : source.closure) {
    // The file's own nodes are left out, because Expander::drawings defines them in turn as it
    // walks the file.
    if (file != &source) defineAll(file->root);
  }
  if (skin) scope.wear(*skin);
  Animator still;
  return Expander(still).drawings(source.root, scope);
}

}  // namespace bake
