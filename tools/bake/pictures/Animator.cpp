/*
 * Decides which track values reach which element in the current frame. Entering an element
 * advances the cues that wait for its id, then collects the element's own tracks as new cues. A
 * cue whose ids have all been passed plays and yields an effect; the others stay in the scope for
 * the elements further in. Parsed tracks and the record of found targets outlast a frame, so
 * `checkTargets` makes sense only after the last one.
 */
#include "bake/pictures/Animator.h"

#include <algorithm>
#include <utility>

#include "bake/pictures/Expression.h"
#include "bake/pictures/SourceFile.h"
#include "bake/pictures/Values.h"

namespace bake {
namespace {

bool isLoop(const Node& node) { return node.tag == "for"; }

// Looks through loops but not into other elements, whose tracks are their own.
bool holdsTracks(const Node& node) {
  return std::ranges::any_of(node.children, [](const Node& child) {
    return child.tag == "tracks" || (isLoop(child) && holdsTracks(child));
  });
}

/// Fills in a line's values, but for a `$name` that is the track's property.
std::string filledTrack(std::string_view line, const Scope& scope, std::uint64_t seed) {
  // Finds the line's second word, the property. In "a $b $c" the `$` before b is copied as it
  // stands, while $c is replaced by its value.
  const auto property = std::min(line.find_first_not_of(" \t", line.find_first_of(" \t")), line.size());
  const auto rest = property + (line.substr(property).starts_with('$') ? 1 : 0);
  return substitute(line.substr(0, property), scope.variables, seed) +
         std::string(line.substr(property, rest - property)) +
         substitute(line.substr(rest), scope.variables, seed);
}

}  // namespace

std::vector<Animator::Effect> Animator::enter(const Node& node, const std::string& id, Scope& scope) {
  std::vector<Effect> effects;
  const auto awaits = [&id](const Cue& cue) { return cue.target->ids[cue.passed] == id; };
  // Outside a drawing there is nothing to affect yet, so the holder of the tracks is remembered
  // until the first drawn element is entered.
  if (!scope.drawing) {
    if (holdsTracks(node)) scope.directors.push_back(&node);
    return effects;
  }
  const bool hasOwn = holdsTracks(node) || !scope.directors.empty();
  // Nothing can change here, so the scope goes on sharing its list of cues.
  if (!hasOwn && (id.empty() || std::ranges::none_of(*scope.cues, awaits))) return effects;

  std::vector<Cue> remaining;
  const auto dispatch = [&](const Cue& cue) {
    cue.passed == cue.target->ids.size() ? play(cue, scope, effects) : remaining.push_back(cue);
  };
  for (Cue cue : *scope.cues) {
    // Moves on by one id at most for each element: a target with the ids a and b has passed 1
    // after a, and plays on entering b.
    cue.passed += awaits(cue);
    dispatch(cue);
  }
  std::vector<Cue> own;
  // The outer cues have played by now, so the `$` values that they set are in the scope when the
  // element's own tracks are filled in.
  collect(node, scope, own);
  for (const Node* director : std::exchange(scope.directors, {})) collect(*director, scope, own);
  std::ranges::for_each(own, dispatch);
  // A fresh list replaces the shared one instead of altering it, as other copies of the scope may
  // still hold the old cues.
  scope.cues = std::make_shared<std::vector<Cue>>(std::move(remaining));
  return effects;
}

void Animator::collect(const Node& parent, Scope scope, std::vector<Cue>& cues) {
  for (const Node& child : parent.children) {
    if (scope.define(child) || !(child.tag == "tracks" || (isLoop(child) && holdsTracks(child)))) continue;
    if (!scope.admits(child)) continue;
    if (child.tag == "tracks") {
      read(child, scope, cues);
    } else {
      for (const Scope& turn : scope.repetitions(child)) collect(child, turn, cues);
    }
  }
}

void Animator::read(const Node& tracks, Scope scope, std::vector<Cue>& cues) {
  // The scope is a copy, so this counts nesting and not the number of tracks. It ends an `href`
  // that leads back to itself.
  if (++scope.depth > DEEPEST_NESTING) throw Error(placeOf(tracks), "a motion plays itself");
  // Attributes are filled from the values outside, so one cannot see another and their order does
  // not matter.
  const Scope outer = scope;
  for (const auto& [name, value] : tracks.attributes) {
    if (name != "id" && name != "href" && name != "if") scope.variables.set(name, outer.fill(tracks, value));
  }
  if (const auto* href = tracks.attributes.find("href"))
    read(scope.part(tracks, outer.fill(tracks, *href)), scope, cues);
  collect(tracks, scope, cues);
  for (const Node& child : tracks.children) scope.define(child);

  int lineNumber = tracks.line;
  for (std::string_view text = tracks.text; !text.empty(); ++lineNumber) {
    const auto whole = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(whole.size() + 1, text.size()));
    const auto line = trimmed(whole.substr(0, whole.find("//")));
    if (line.empty()) continue;
    try {
      const std::string filled = filledTrack(line, scope, scramble(scope.seed, line));
      // Parsed once for each distinct filled text and then reused. A map's entries never move, so
      // cues may point at the track and its targets.
      const Track& track = tracks_.try_emplace(filled, filled, timeline_).first->second;
      for (const auto& target : track.targets) {
        cues.push_back({&track, &target, &tracks, lineNumber});
        // An existing entry stays, so a target found in an earlier frame remains found.
        if (!target.optional) searches_.try_emplace({lineNumber, target.written}, &tracks);
      }
    } catch (const std::invalid_argument& problem) {
      throw Error(Place{tracks.file->path, lineNumber}, problem.what());
    }
  }
}

void Animator::play(const Cue& cue, Scope& scope, std::vector<Effect>& effects) {
  // Comes before the value is asked for, so a track that is idle in this frame still counts as
  // having met its target. An optional target gets its entry here, already found, so its null
  // `tracks` is never followed.
  searches_[{cue.line, cue.target->written}].found = true;
  const auto value = cue.track->valueAt(frame);
  if (!value) return;
  effects.push_back({cue.track->property, *value, cue.tracks});
  if (cue.track->property.starts_with('$')) scope.variables.set(cue.track->property.substr(1), *value);
}

void Animator::checkTargets() const {
  for (const auto& [key, search] : searches_) {
    if (search.found) continue;
    throw Error(Place{search.tracks->file->path, key.first}, fmt::format("'{}' is never drawn", key.second));
  }
}

}  // namespace bake
