// The vocabulary of picture sources, and the writing of plain SVG.
#pragma once

#include <string>
#include <string_view>

#include "bake/pictures/Node.h"

namespace bake {

enum class TagKind {
  declaration,  ///< Read elsewhere, and never drawn where it stands.
  resource,     ///< Drawn only through a reference: gradients, clip paths and the like.
  group,
  drawing,  ///< A picture or a clip.
  loop,
  slot,
  use,
  plain,  ///< SVG's own, copied out.
};

/// Throws `std::invalid_argument` for an unknown tag.
TagKind kindOf(std::string_view tag);

/// Whether this attribute of a <use> sets a value for the part, as opposed to placing or painting it.
bool isParameter(std::string_view attribute);

/// Whether a track may have this property: a pose's, a swap, a value or an attribute of SVG.
bool isAnimatable(std::string_view property);

std::string escaped(std::string_view text);

std::string element(std::string_view tag, const Attributes& attributes, std::string_view content);

}  // namespace bake
