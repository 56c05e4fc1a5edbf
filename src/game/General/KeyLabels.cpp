#include "game/General/KeyLabels.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "game/General/Traduction.h"
#include "platform/KeyCodes.h"

namespace game {
namespace {

struct Cap {
  std::string_view name;  // The key's name in the key map.
  std::string_view shows;
};

constexpr std::array SIGNS{
    Cap{"PERIOD", "."},    Cap{"COMMA", ","},        Cap{"MINUS", "-"},         Cap{"EQUAL", "="},
    Cap{"SEMICOLON", ";"}, Cap{"SLASH", "/"},        Cap{"BACKSLASH", "\\"},    Cap{"QUOTE", "'"},
    Cap{"BACKQUOTE", "`"}, Cap{"LEFT_BRACKET", "["}, Cap{"RIGHT_BRACKET", "]"},
};

// Keys whose cap bears a word, by the key of its text. The arrows are named: the title font has no arrows.
constexpr std::array WORDS{
    Cap{"LEFT", "key_left"},
    Cap{"RIGHT", "key_right"},
    Cap{"UP", "key_up"},
    Cap{"DOWN", "key_down"},
    Cap{"SPACE", "key_space"},
    Cap{"ENTER", "key_enter"},
    Cap{"ESCAPE", "key_escape"},
    Cap{"BACKSPACE", "key_backspace"},
    Cap{"TAB", "key_tab"},
    Cap{"SHIFT", "key_shift"},
    Cap{"CONTROL", "key_control"},
    Cap{"ALT", "key_alt"},
    Cap{"CAPS_LOCK", "key_caps_lock"},
    Cap{"PAGE_UP", "key_page_up"},
    Cap{"PAGE_DOWN", "key_page_down"},
    Cap{"HOME", "key_home"},
    Cap{"END", "key_end"},
    Cap{"INSERT", "key_insert"},
    Cap{"DELETE", "key_delete"},
};

constexpr std::string_view NUMBER = "NUMBER_";
constexpr std::string_view NUMPAD = "NUMPAD_";

}  // namespace

std::string keyLabel(int code) {
  const std::string name = platform::keyName(code);
  for (const Cap& sign : SIGNS) {
    if (sign.name == name) return std::string(sign.shows);
  }
  for (const Cap& word : WORDS) {
    if (word.name == name) return Traduction::getTrad(word.shows);
  }
  if (name.starts_with(NUMBER)) return name.substr(NUMBER.size());
  if (name.starts_with(NUMPAD))
    return fmt::format("{} {}", Traduction::getTrad("key_numpad"), name.substr(NUMPAD.size()));
  return name;  // A letter, F1 to F12, or the number of a key without a name.
}

}  // namespace game
