/*
 * Walks a tree of nodes and returns SVG markup, with child() sending each node to the method for
 * its kind. draw() makes an Instance, which settles the attributes, the pose and the part, then
 * expands the content and wraps it in an element. Gradients, clip paths and filters are gathered
 * in resources_ on the way, and frame() puts them in front of the body. Outside a drawing,
 * pictures and clips are recorded in drawings_ instead of drawn. Scopes passed by value keep the
 * changes of one branch from reaching its siblings.
 */
#include "bake/pictures/Expander.h"

#include <algorithm>

#include "bake/pictures/Markup.h"
#include "bake/pictures/SourceFile.h"
#include "bake/pictures/Values.h"

namespace bake {
namespace {

/// A filter's default region would cut off outlines. The renderer crops this one to the picture.
const Attributes TINT_FILTER{{{"filterUnits", "userSpaceOnUse"},
                              {"x", "-4000"},
                              {"y", "-4000"},
                              {"width", "8000"},
                              {"height", "8000"},
                              {"color-interpolation-filters", "sRGB"}}};

/// Runs `work`, blaming `node` for a mistake that nothing inside it has been blamed for.
template <class Work>
std::string blaming(const Node& node, Work work) try {
  return work();
} catch (const std::invalid_argument& problem) {
  throw Error(placeOf(node), problem.what());
}

// Looks through the whole subtree as written, but not into parts that a <use> in it refers to.
bool hasSlot(const Node& node) { return node.tag == "slot" || std::ranges::any_of(node.children, hasSlot); }

}  // namespace

// Each drawing keeps a copy of the scope as it stands at its own node, so the order of the nodes
// matters.
std::vector<Drawing> Expander::drawings(const Node& root, const Scope& outer) {
  Scope scope = outer;
  for (const Node& node : root.children) {
    // A node with an id at the top level is a part: it yields nothing here and is expanded where
    // something refers to it.
    if (scope.define(node) || (node.attributes.find("id") && node.tag != "picture" && node.tag != "clip"))
      continue;
    if (!child(node, scope).empty()) throw Error(placeOf(node), "this is drawn outside any picture or clip");
  }
  return std::move(drawings_);
}

std::string Expander::frame(const Node& drawing, const Scope& scope) {
  // Must come before the loop below, since drawing is what fills resources_.
  const std::string body = draw(drawing, scope);
  std::string definitions;
  for (const auto& [id, markup] : resources_) definitions += markup;
  return element("defs", {}, definitions) + body;
}

// The scope is a copy, so what the children define ends with their parent. A node that defines
// something draws nothing.
std::string Expander::children(const Node& parent, Scope scope) {
  std::string markup;
  for (const Node& node : parent.children) {
    if (!scope.define(node)) markup += child(node, scope);
  }
  return markup;
}

std::string Expander::child(const Node& node, const Scope& scope) {
  return blaming(node, [&]() -> std::string {
    if (node.tag.empty()) return escaped(scope.fill(node, node.text));
    const TagKind kind = kindOf(node.tag);
    if (kind == TagKind::declaration || kind == TagKind::resource || !scope.admits(node)) return {};
    if (kind == TagKind::loop) return repeated(node, scope);
    if (kind == TagKind::slot) return slot(node, scope);
    // A picture or clip met while another one is being drawn falls through to draw() and becomes a
    // group there. With no drawing under way it is recorded below.
    if (kind != TagKind::drawing || (scope.drawing && scope.drawing != &node)) return draw(node, scope);
    Attributes attributes;
    // Just the parameters are needed to measure the drawing. The other attributes may depend on
    // the frame, so Instance fills them in anew for each one.
    for (const auto& [name, value] : node.attributes) {
      if (isParameter(name)) attributes.push_back({name, scope.fill(node, value)});
    }
    drawings_.emplace_back(node, attributes, scope);
    return {};
  });
}

std::string Expander::repeated(const Node& loop, const Scope& scope) {
  std::string markup;
  for (Scope& turn : scope.repetitions(loop)) {
    if (loop.tag == "for") {
      markup += children(loop, turn);
      continue;
    }
    const auto place = turn.fill(loop, "translate($px $py)");
    // The tracks of a <scatter> move each copy by itself.
    Pose pose;
    for (const auto& effect : animator_.enter(loop, "", turn)) pose.animate(effect.property, effect.value);
    const Attributes group{{{"transform", place + pose.transform()}, {"opacity", numberText(pose.opacity)}}};
    // The copy is expanded before its visibility is tested, so mistakes in a hidden copy are still
    // reported.
    if (const auto copy = children(loop, turn); pose.visible()) markup += element("g", group, copy);
  }
  return markup;
}

/// A slot's own children stand in when the <use> has none.
std::string Expander::slot(const Node& node, Scope scope) {
  // Without a <use> around it, the part is being drawn by itself and shows the slot's own
  // children.
  if (scope.users.empty()) return children(node, scope);
  const Node& user = *scope.users.back();
  // Taken off before its children are expanded: a slot among them then belongs to the next <use>
  // further out. Left on, such a slot would expand the same children again without end.
  scope.users.pop_back();
  return children(user.children.empty() ? node : user, scope);
}

std::string Expander::draw(const Node& node, const Scope& scope) {
  return blaming(node, [&]() -> std::string {
    Instance instance(node, scope, animator_);
    const bool isGroup = instance.swapped || kindOf(instance.node->tag) != TagKind::plain;
    // SVG applies the leftmost transform outermost, so the order is that of the dissolved groups
    // above, then the written one, then the pose.
    const std::string transform =
        scope.flattened.value_or("") + instance.attributes.get("transform") + instance.pose.transform();
    // A clip path cannot hold a <g>. Inside one, a group hands its transform down to its children
    // and vanishes, while a plain element carries the sum itself and its children start from an
    // empty one.
    if (scope.flattened) instance.scope.flattened = isGroup ? transform : "";
    // What is hidden is expanded all the same, so that its mistakes show and its tracks find their targets.
    std::string inside = content(instance);
    if (!instance.pose.visible() || (isGroup && inside.empty())) return {};
    if (isGroup && scope.flattened) return inside;

    resolveReferences(instance);
    if (!transform.empty()) instance.attributes.set("transform", transform);
    if (instance.pose.opacity < 1) instance.attributes.set("opacity", numberText(instance.pose.opacity));
    // A group without attributes would change nothing, so its content is returned bare.
    std::string markup = isGroup && instance.attributes.empty()
                             ? inside
                             : element(isGroup ? "g" : instance.node->tag, instance.attributes, inside);
    const std::string tint = instance.pose.tintPrimitive();
    if (tint.empty()) return markup;
    // The tint sits on a group around the element, so a filter of the element's own stays in force
    // and runs first.
    return element("g", {{{"filter", "url(" + addResource("filter", TINT_FILTER, tint) + ")"}}}, markup);
  });
}

std::string Expander::content(Instance& instance) {
  const Node& node = *instance.node;
  // No part on a swapped element means that a track chose `none`, which leaves it empty.
  if (!instance.part) return instance.swapped ? "" : children(node, instance.scope);
  // A swapped element shows the part in place of its children.
  if (node.tag != "use") return draw(*instance.part, instance.scope);
  if (!instance.scope.admits(*instance.part)) return {};
  if (!hasSlot(*instance.part)) {
    const std::string below = draw(*instance.part, instance.scope);
    // Where the part has no slot, the children of the <use> are painted after it and so lie on
    // top.
    return below + children(node, instance.scope);
  }
  instance.scope.users.push_back(&node);
  return draw(*instance.part, instance.scope);
}

void Expander::resolveReferences(Instance& instance) {
  for (auto& [name, value] : instance.attributes) {
    if (name == "href") value = resource(*instance.node, value, instance.scope);
    for (auto start = value.find("url(#"); start != std::string::npos; start = value.find("url(#", start)) {
      // Moves to the `#`, so that the reference has the same form as in an href. The next search
      // starts behind this `url(` and cannot find it again.
      start += std::string_view("url(").size();
      const auto length = value.find(')', start) - start;
      value.replace(start, length, resource(*instance.node, value.substr(start, length), instance.scope));
    }
  }
  // The one property that the renderer reads only from a style.
  if (const auto* mode = instance.attributes.find("mix-blend-mode")) {
    instance.attributes.set("style",
                            fmt::format("mix-blend-mode:{};{}", *mode, instance.attributes.get("style")));
  }
}

/// Each reference gets a copy made with its own values, so one gradient serves every skin.
std::string Expander::resource(const Node& referrer, std::string_view reference, const Scope& scope) {
  const Node& node = scope.part(referrer, reference);
  return blaming(node, [&] {
    Instance instance(node, scope, animator_);
    if (kindOf(instance.node->tag) != TagKind::resource) {
      throw Error(placeOf(referrer),
                  fmt::format("'{}' is no gradient, pattern, clip path, mask or filter", reference));
    }
    // Set afresh for each resource: a mask or gradient reached from inside a clip path may hold
    // groups and must not take over its transforms.
    instance.scope.flattened =
        instance.node->tag == "clipPath" ? std::optional<std::string>("") : std::nullopt;
    resolveReferences(instance);
    return addResource(instance.node->tag, instance.attributes, children(*instance.node, instance.scope));
  });
}

std::string Expander::addResource(std::string_view tag, Attributes attributes, std::string_view content) {
  // The id is made from the markup before it has an id, so equal resources get equal ids and are
  // stored once. References inside are resolved by then, which makes the hash cover what they
  // point to.
  const std::string id = fmt::format("r{:x}", scramble(0, element(tag, attributes, content)));
  attributes.set("id", id);
  resources_.emplace(id, element(tag, attributes, content));
  return '#' + id;
}

}  // namespace bake
