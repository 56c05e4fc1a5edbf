// One element as it is in one frame: replaced by its skin, its values filled in, styled and animated.
#pragma once

#include "bake/pictures/Animator.h"
#include "bake/pictures/Pose.h"

namespace bake {

class Instance {
 public:
  Instance(const Node& written, const Scope& outer, Animator& animator);

  /// The element that was written, or a skin's replacement.
  const Node* node;
  /// What its content inherits.
  Scope scope;
  /// Those that are SVG's and no part of the pose.
  Attributes attributes;
  Pose pose;
  /// What a <use> or a swap draws as the element's content.
  const Node* part = nullptr;
  bool swapped = false;

 private:
  void readParameters(const Scope& outer);
  void readAttributes(const Node& written);
  void addStyles(std::string_view classes);
  void inheritPivot();
  void apply(const Animator::Effect& effect);
};

}  // namespace bake
