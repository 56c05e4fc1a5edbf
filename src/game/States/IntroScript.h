// The lines of the story's introduction: who speaks each, and on which page of the comic.
#pragma once

#include <array>
#include <string_view>

#include "game/Prelude.h"

namespace game {

struct Speaker {
  Color color;
  std::string_view sound;
};

struct IntroLine {
  int page;
  Speaker speaker;
};

// The text of line n is "intro_sub_<n>".
inline constexpr auto INTRO_LINES = [] {
  constexpr Speaker DEDE{0xF2D92E, "world_select"};
  constexpr Speaker TOBRINO{WHITE, "menu_select"};
  // clang-format off
  return std::to_array<IntroLine>({
      {0, DEDE}, {0, TOBRINO}, {0, DEDE},
      {1, TOBRINO},
      {2, TOBRINO}, {2, DEDE}, {2, DEDE},
      {3, TOBRINO}, {3, DEDE},
      {4, DEDE}, {4, TOBRINO},
      {5, DEDE}, {5, TOBRINO},
      {6, TOBRINO}, {6, TOBRINO},
  });
  // clang-format on
}();

}  // namespace game
