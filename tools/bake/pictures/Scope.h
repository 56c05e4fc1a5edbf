// What an element inherits from the elements around it while a source is expanded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Node.h"
#include "bake/pictures/Track.h"
#include "bake/pictures/Variables.h"

namespace bake {

/// Anything nested deeper is taken to contain itself.
constexpr int DEEPEST_NESTING = 100;

/// A track on its way down to one of its targets.
struct Cue {
  const Track* track;
  const Track::Target* target;
  const Node* tracks;
  int line;
  /// How many of the target's ids have been passed.
  std::size_t passed = 0;
};

struct Scope {
  /// The file whose pictures are being drawn.
  const SourceFile* source = nullptr;
  /// The picture or clip being drawn.
  const Node* drawing = nullptr;
  Variables variables;
  std::uint64_t seed = 0;
  std::vector<const Node*> skins;
  /// The skins' parts that are being drawn. Inside them, their id means what they replace.
  std::vector<const Node*> replacing;
  /// The <use> elements whose children a <slot> stands for, the innermost last.
  std::vector<const Node*> users;
  /// The elements around the picture or clip that hold tracks, which it plays as its own.
  std::vector<const Node*> directors;
  std::shared_ptr<const std::vector<Cue>> cues = std::make_shared<std::vector<Cue>>();
  /// Set inside a clip path, which may hold no groups: the transforms of the groups left out.
  std::optional<std::string> flattened;
  int depth = 0;

  /// `text`, written in `node`, with its values filled in.
  std::string fill(const Node& node, const std::string& text) const;

  /// Whether the `if` of `node`, should it have one, holds.
  bool admits(const Node& node) const;

  /// Applies a <let> or a <default>; false for any other element.
  bool define(const Node& node);

  /// Puts on the skins that `node` names.
  void wear(const Node& node, std::string_view names);
  void wear(const Node& skin);

  /// The part that a skin puts in place of `id`, if any.
  const Node* replacement(std::string_view id) const;

  /// The part that `reference` ("#id" or "id") means when written in `node`.
  const Node& part(const Node& node, std::string_view reference) const;

  /// One scope for each turn of a <for>, or each copy of a <scatter> with its `px` and `py`.
  std::vector<Scope> repetitions(const Node& loop) const;
};

}  // namespace bake
