// The contact sheet that an artist looks at while drawing.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Cache.h"

namespace bake {

struct PreviewOptions {
  /// Source files, folders of them or atlases ("game"); anything else is a pattern of names ("cell_*").
  std::vector<std::string> subjects;
  std::string output = "sheet.png";
  /// Pixels to a unit; 0 for each picture's own density.
  double zoom = 0;
  std::string background = "#4a3f7d";
  /// A pyjama's id.
  std::string skin;
  int frames = 100;
  int width = 1600;
  bool trim = false;
};

/// Writes the sheet, and returns a line about what is on it.
std::string preview(const fs::path& assets, const PreviewOptions& options, const Cache& cache);

}  // namespace bake
