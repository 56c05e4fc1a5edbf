/*
 * Settles what one element amounts to in one frame: which node stands in for it, which part it
 * shows, its attributes and its pose. The constructor does it all in a fixed order: replacement,
 * skin, parameters and part, defaults, attributes, and the effects of tracks last, so that these
 * win. The Expander then reads the public fields and makes markup from them.
 */
#include "bake/pictures/Instance.h"

#include <algorithm>

#include "bake/pictures/Markup.h"
#include "bake/pictures/SourceFile.h"
#include "bake/pictures/Values.h"

namespace bake {

Instance::Instance(const Node& written, const Scope& outer, Animator& animator)
    : node(&written), scope(outer) {
  // The depth is passed on with the scope, so a part that contains itself, directly or through
  // others, ends here instead of recursing without end.
  if (++scope.depth > DEEPEST_NESTING) throw std::invalid_argument("a part contains itself");
  std::string id = outer.fill(written, written.attributes.get("id"));
  if (const Node* replacement = id.empty() ? nullptr : scope.replacement(id)) {
    // The id stays that of the element as written, so tracks for it still apply to the
    // replacement.
    node = replacement;
    scope.replacing.push_back(replacement);
  }
  if (const auto* skins = node->attributes.find("skin")) scope.wear(*node, outer.fill(*node, *skins));
  if (node->tag == "use") {
    readParameters(outer);
    // A track for the part moves the <use> instead when that says about which point.
    if (id.empty() && node->attributes.find("pivot")) id = part->attributes.get("id");
  }
  // The defaults must come first among the children; reading stops at the first other node. They
  // are set before the attributes, which may refer to them.
  for (const Node& child : node->children) {
    if (child.tag != "default") break;
    scope.define(child);
  }
  const auto effects = animator.enter(*node, id, scope);
  readAttributes(written);
  for (const auto& effect : effects) {
    try {
      apply(effect);
    } catch (const std::invalid_argument& problem) {
      // Blames the place of the tracks, not that of the element they move.
      throw Error(placeOf(*effect.tracks), fmt::format("{} {}: {}", id, effect.property, problem.what()));
    }
  }
}

void Instance::readParameters(const Scope& outer) {
  // Parameters are filled in from a copy of the caller's scope, so they cannot see each other. The
  // seed differs by name, or two parameters with the same random expression would get the same
  // value.
  Scope caller = outer;
  for (const auto& [name, value] : node->attributes) {
    caller.seed = scramble(outer.seed, name);
    if (isParameter(name)) scope.variables.set(name, caller.fill(*node, value));
  }
  part = &scope.part(*node, outer.fill(*node, node->attributes.get("href")));
}

void Instance::readAttributes(const Node& written) {
  const bool isUse = node->tag == "use";
  const bool isDrawing = node == scope.drawing;
  const auto seed = scope.seed;
  for (const auto& [name, value] : node->attributes) {
    if (name == "id" || name == "if" || name == "skin" || (isUse && name == "href")) continue;
    // On a <use> these went to the part as variables; on the drawing itself they are its measures.
    if ((isUse || isDrawing) && isParameter(name)) continue;
    if (value.find('$') != std::string::npos) scope.seed = scramble(seed, name);
    attributes.push_back({name, scope.fill(*node, value)});
  }
  // Restored so that the chance in the children does not depend on which attribute came last.
  scope.seed = seed;
  // A replacement without a place of its own takes that of the element it replaces.
  for (const auto* name : {"at", "pivot"}) {
    const auto* value = written.attributes.find(name);
    if (value && !attributes.find(name)) attributes.push_back({name, scope.fill(written, *value)});
  }
  addStyles(attributes.get("class"));
  if (isUse) {
    // Must run before the pose picks the pivot out of the attributes below.
    inheritPivot();
    pose.place("at", attributes.get("x", "0") + ' ' + attributes.get("y", "0"));
  }
  // The `scale` of a displacement map is not a pose's.
  if (node->tag.starts_with("fe")) return;
  // What the pose accepts is taken out of the list; the rest goes into the markup as plain SVG.
  std::erase_if(attributes, [&](const Attribute& a) {
    return a.name == "class" || (isUse && (a.name == "x" || a.name == "y")) || pose.place(a.name, a.value);
  });
}

void Instance::addStyles(std::string_view classes) {
  if (classes.empty()) return;
  const auto names = split(classes);
  std::vector<bool> known(names.size());
  Attributes styled;
  // As in CSS the later rule wins, and those of the element's own file come last.
  for (const SourceFile* owner : {scope.source, node->file}) {
    for (const SourceFile* file : owner->closure) {
      for (const auto& style : file->styles) {
        const auto name = std::ranges::find(names, style.name);
        if (name == names.end()) continue;
        known[name - names.begin()] = true;
        for (const auto& property : style.properties) styled.set(property.name, property.value);
      }
    }
    // Both owners are the same file, so a second round would repeat the first.
    if (scope.source == node->file) break;
  }
  if (const auto unknown = std::ranges::find(known, false); unknown != known.end()) {
    throw std::invalid_argument(fmt::format("unknown class '{}'", names[unknown - known.begin()]));
  }
  for (const auto& [name, value] : styled) {
    // A written attribute wins over the class.
    if (!attributes.find(name)) attributes.push_back({name, scope.fill(*node, value)});
  }
}

void Instance::inheritPivot() {
  const auto* written = part->attributes.find("pivot");
  if (!written || attributes.find("pivot")) return;
  // A copy, so that the part's defaults do not leak into this scope.
  Scope inner = scope;
  for (const Node& child : part->children) {
    if (child.tag == "default") inner.define(child);
  }
  const auto pivot = toNumbers(inner.fill(*part, *written), 2, 2);
  const auto at = toNumbers(inner.fill(*part, part->attributes.get("at", "0 0")), 2, 2);
  // The part's own `at` is added because the <use> stands outside it: `at` 10 20 and pivot 5 5
  // give 15 25.
  attributes.set("pivot", fmt::format("{} {}", at[0] + pivot[0], at[1] + pivot[1]));
}

void Instance::apply(const Animator::Effect& effect) {
  if (effect.property == "swap") {
    // A `-` leaves the element as it is, while `none` empties it.
    if (effect.value == "-") return;
    swapped = true;
    part = effect.value == "none" ? nullptr : &scope.part(*effect.tracks, effect.value);
  } else if (!effect.property.starts_with('$') && !pose.animate(effect.property, effect.value)) {
    // What the pose does not know is an ordinary attribute, and the track's value replaces the
    // written one.
    attributes.set(effect.property, effect.value);
  }
}

}  // namespace bake
