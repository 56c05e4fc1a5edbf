// Turns the elements of a source into plain SVG: parts copied in, loops unrolled, styles, skins and tracks
// applied.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/pictures/Animator.h"
#include "bake/pictures/Drawing.h"
#include "bake/pictures/Instance.h"

namespace bake {

/// Good for one call.
class Expander {
 public:
  explicit Expander(Animator& animator) : animator_(animator) {}

  /// The pictures and clips that the top level of a file declares.
  std::vector<Drawing> drawings(const Node& root, const Scope& scope);

  /// The content of a picture or a clip in the animator's frame.
  std::string frame(const Node& drawing, const Scope& scope);

 private:
  std::string children(const Node& parent, Scope scope);
  std::string child(const Node& node, const Scope& scope);
  std::string repeated(const Node& loop, const Scope& scope);
  std::string slot(const Node& node, Scope scope);
  std::string draw(const Node& node, const Scope& scope);
  std::string content(Instance& instance);
  std::string resource(const Node& referrer, std::string_view reference, const Scope& scope);
  std::string addResource(std::string_view tag, Attributes attributes, std::string_view content);
  void resolveReferences(Instance& instance);

  Animator& animator_;
  std::vector<Drawing> drawings_;
  /// The markup of the gradients, clip paths and filters in use, by an id made from it.
  std::map<std::string, std::string> resources_;
};

}  // namespace bake
