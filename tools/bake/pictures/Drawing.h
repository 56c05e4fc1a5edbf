// A picture or a clip of a source: its measures, and its frames as plain SVG.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Scope.h"

namespace bake {

struct Drawing {
  /// In stage units.
  struct Box {
    double x, y, width, height;
  };

  /// Reads a <picture> or a <clip> whose attributes have their values filled in.
  Drawing(const Node& node, const Attributes& attributes, Scope scope);

  int pixelWidth() const;
  int pixelHeight() const;

  /// One SVG document for every `hold` frames.
  std::vector<std::string> documents() const;

  const Node* node;
  Scope scope;
  std::string name;
  bool isClip;
  Box box;
  double density;
  bool opaque;
  int frames;
  int hold;
  bool loops;
};

/// The pictures and clips of a file in the order of writing. `skin`, a <skin>, is worn by all of them.
std::vector<Drawing> drawingsOf(const SourceFile& source, const Node* skin = nullptr);

}  // namespace bake
