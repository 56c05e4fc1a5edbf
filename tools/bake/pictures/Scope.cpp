/*
 * Works out what is in force at an element: its variables, its chance, the skins worn and the
 * parts that references lead to. Text is filled in from the variables, declarations and skins add
 * to them, and loops copy the scope once for each repetition. Randomness comes from seeds mixed
 * with names and fingerprints, so the same source gives the same result each time.
 */
#include "bake/pictures/Scope.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "bake/pictures/Expression.h"
#include "bake/pictures/SourceFile.h"
#include "bake/pictures/Values.h"

namespace bake {
namespace {

constexpr long MOST_REPETITIONS = 10'000;

/// The values that each variable of a loop takes.
using Columns = std::vector<std::pair<std::string, std::vector<std::string>>>;

long checkedCount(long count) {
  if (count > MOST_REPETITIONS)
    throw std::invalid_argument(fmt::format("{} repetitions are too many", count));
  return count;
}

// A '|' comes first, so that items may hold spaces, as in "a b|c". Otherwise "3..6" gives 3, 4, 5
// and 6, a range that runs backwards gives nothing, and the rest is split as a plain list.
std::vector<std::string> itemsOf(const std::string& list) {
  if (list.find('|') != std::string::npos) return split(list, "|");
  const auto dots = list.find("..");
  if (dots == std::string::npos) return split(list);
  const long first = std::lround(toNumber(list.substr(0, dots)));
  const long count = checkedCount(std::lround(toNumber(list.substr(dots + 2))) - first + 1);
  std::vector<std::string> items;
  for (long i = 0; i < count; ++i) items.push_back(std::to_string(first + i));
  return items;
}

/// Each point is the loneliest of a few candidates, which avoids both clumps and a visible grid.
Columns scatter(const Attributes& attributes, std::uint64_t seed) {
  constexpr int CANDIDATES = 4;
  const long count = checkedCount(std::lround(toNumber(attributes.get("count"))));
  const auto area = toNumbers(attributes.get("area"), 4, 4);
  // Each roll replaces the seed by its scrambled self, so the order of the calls decides the
  // points.
  const auto roll = [&seed] { return unitInterval(seed = scramble(seed, "roll")); };
  std::vector<std::pair<double, double>> points;
  Columns columns = {{"px", {}}, {"py", {}}};
  while (std::ssize(points) < count) {
    std::pair<double, double> best;
    // Below any distance, so that the first candidate is taken even if it lies on an earlier
    // point.
    double bestRoom = -1;
    for (int i = 0; i < CANDIDATES; ++i) {
      const double x = area[0] + roll() * area[2];
      const double y = area[1] + roll() * area[3];
      // Without earlier points the room stays infinite and the first candidate wins. Later on it
      // is a squared distance, which is enough for comparing.
      double room = HUGE_VAL;
      for (const auto& [px, py] : points) room = std::min(room, (x - px) * (x - px) + (y - py) * (y - py));
      if (room <= bestRoom) continue;
      best = {x, y};
      bestRoom = room;
    }
    points.push_back(best);
    columns[0].second.push_back(numberText(best.first));
    columns[1].second.push_back(numberText(best.second));
  }
  return columns;
}

Columns listsOf(const Attributes& attributes) {
  Columns columns;
  for (const auto& [name, list] : attributes) {
    // These steer the loop and are no lists of it.
    if (name == "seed" || name == "if") continue;
    columns.emplace_back(name, itemsOf(list));
    if (columns.back().second.size() != columns.front().second.size()) {
      throw std::invalid_argument(
          fmt::format("the lists '{}' and '{}' differ in length", columns[0].first, name));
    }
  }
  if (columns.empty()) throw std::invalid_argument("<for> needs a list");
  return columns;
}

}  // namespace

std::string Scope::fill(const Node& node, const std::string& text) const {
  if (text.find('$') == std::string::npos) return text;
  try {
    return substitute(text, variables, seed ^ node.fingerprint);
  } catch (const std::invalid_argument& problem) {
    throw Error(placeOf(node), problem.what());
  }
}

bool Scope::admits(const Node& node) const {
  const auto* condition = node.attributes.find("if");
  // A bare condition is wrapped, so "n" is evaluated as "${n}" just like one written in full.
  return !condition ||
         isTrue(fill(node, condition->starts_with("${") ? *condition : "${" + *condition + "}"));
}

bool Scope::define(const Node& node) {
  // True means that the node was a declaration and is dealt with, even if its condition kept it
  // from setting anything.
  if (node.tag != "let" && node.tag != "default") return false;
  if (!admits(node)) return true;
  // Works on a copy, so an attribute can use those before it on the same element, while the
  // changed seed stays out of this scope.
  Scope own = *this;
  for (const auto& [name, value] : node.attributes) {
    if (name == "if" || (node.tag == "default" && variables.find(name))) continue;
    // A seed for each name lets two random values on one element differ.
    own.seed = scramble(seed, name);
    own.variables.set(name, own.fill(node, value));
  }
  variables = own.variables;
  return true;
}

void Scope::wear(const Node& node, std::string_view names) {
  for (const auto& name : split(names)) {
    const Node* skin = node.file->findSkin(name);
    // The skins of the node's own file come before those of the source.
    if (!skin) skin = source->findSkin(name);
    if (!skin) throw Error(placeOf(node), fmt::format("unknown skin '{}'", name));
    wear(*skin);
  }
}

void Scope::wear(const Node& skin) {
  if (skin.attributes.find("skin")) {
    if (++depth > DEEPEST_NESTING) throw Error(placeOf(skin), "a skin builds on itself");
    // The base is worn first, so this skin's values replace the base's and its parts are found
    // before them.
    wear(skin, skin.attributes.get("skin"));
  }
  for (const auto& [name, value] : skin.attributes) {
    if (name != "id" && name != "skin") variables.set(name, fill(skin, value));
  }
  for (const Node& child : skin.children) define(child);
  skins.push_back(&skin);
}

const Node* Scope::replacement(std::string_view id) const {
  // Searches from the skin worn last. Parts in `replacing` are passed over, so a search made from
  // within such a part goes on to another one and does not find itself.
  for (auto skin = skins.rbegin(); skin != skins.rend(); ++skin) {
    for (const Node& part : (*skin)->children) {
      if (part.hasId(id) && std::ranges::find(replacing, &part) == replacing.end()) return &part;
    }
  }
  return nullptr;
}

const Node& Scope::part(const Node& node, std::string_view reference) const {
  const auto id = reference.substr(reference.starts_with('#') ? 1 : 0);
  // Two pictures of a file may each define a part of their own under one id.
  const Node* found = node.file->findPart(id);
  // Only for a nested part in the file of the current drawing, where the drawing's own descendant
  // is preferred.
  if (found && found->nested && drawing && drawing->file == node.file) {
    if (const Node* own = drawing->descendant(id)) found = own;
  }
  if (!found) found = source->findPart(id);
  // Parts that only a skin defines come last, after both files.
  if (!found) found = replacement(id);
  if (!found) throw Error(placeOf(node), fmt::format("unknown part '{}'", id));
  return *found;
}

std::vector<Scope> Scope::repetitions(const Node& loop) const {
  Attributes attributes = loop.attributes;
  // Filled in first, so a list or a count may itself come from a variable.
  for (auto& attribute : attributes) attribute.value = fill(loop, attribute.value);
  const auto* ownSeed = attributes.find("seed");
  // A written seed replaces the fingerprint, so two loops with the same seed in one scope share
  // their chance, whatever their other attributes.
  const auto loopSeed = ownSeed ? scramble(seed, *ownSeed) : seed ^ loop.fingerprint;
  const Columns columns = loop.tag == "scatter" ? scatter(attributes, loopSeed) : listsOf(attributes);

  // There is a first column in either case: scatter() makes two, and listsOf() throws if it has
  // none.
  std::vector<Scope> scopes(columns[0].second.size(), *this);
  for (std::size_t i = 0; i < scopes.size(); ++i) {
    scopes[i].seed = scramble(loopSeed, std::to_string(i));
    scopes[i].variables.set("index", std::to_string(i));
    scopes[i].variables.set("count", std::to_string(scopes.size()));
    // For a list i="3..5" this gives three scopes with i of 3, 4 and 5, index 0 to 2 and a count
    // of 3. Columns are set last, so a list named "index" takes the place of the built-in one.
    for (const auto& [name, values] : columns) scopes[i].variables.set(name, values[i]);
  }
  return scopes;
}

}  // namespace bake
