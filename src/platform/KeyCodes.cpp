/*
 * Keeps one table that ties key codes to SDL's symbols and to names, and searches it from the
 * front, by code or by symbol. It is built on first use and does not change afterwards.
 */
#include "platform/KeyCodes.h"

#include <vector>

#include <SDL_keycode.h>
#include <fmt/format.h>

namespace platform {
namespace {

// A code may stand in several rows, a symbol in one only: both Shift keys give 16, and 16 is named
// by the first of its rows.
struct Key {
  int code;
  SDL_Keycode symbol;
  std::string name;
};

std::vector<Key> listKeys() {
  std::vector<Key> keys = {
      {KEY_BACKSPACE, SDLK_BACKSPACE, "BACKSPACE"},
      {9, SDLK_TAB, "TAB"},
      {KEY_ENTER, SDLK_RETURN, "ENTER"},
      {16, SDLK_LSHIFT, "SHIFT"},
      {16, SDLK_RSHIFT, "SHIFT"},
      {17, SDLK_LCTRL, "CONTROL"},
      {17, SDLK_RCTRL, "CONTROL"},
      {18, SDLK_LALT, "ALT"},
      {20, SDLK_CAPSLOCK, "CAPS_LOCK"},
      {KEY_ESCAPE, SDLK_ESCAPE, "ESCAPE"},
      {32, SDLK_SPACE, "SPACE"},
      {33, SDLK_PAGEUP, "PAGE_UP"},
      {34, SDLK_PAGEDOWN, "PAGE_DOWN"},
      {35, SDLK_END, "END"},
      {36, SDLK_HOME, "HOME"},
      {37, SDLK_LEFT, "LEFT"},
      {38, SDLK_UP, "UP"},
      {39, SDLK_RIGHT, "RIGHT"},
      {40, SDLK_DOWN, "DOWN"},
      {45, SDLK_INSERT, "INSERT"},
      {46, SDLK_DELETE, "DELETE"},
      {96, SDLK_KP_0, "NUMPAD_0"},
      {186, SDLK_SEMICOLON, "SEMICOLON"},
      {187, SDLK_EQUALS, "EQUAL"},
      {188, SDLK_COMMA, "COMMA"},
      {189, SDLK_MINUS, "MINUS"},
      {190, SDLK_PERIOD, "PERIOD"},
      {191, SDLK_SLASH, "SLASH"},
      {192, SDLK_BACKQUOTE, "BACKQUOTE"},
      {219, SDLK_LEFTBRACKET, "LEFT_BRACKET"},
      {220, SDLK_BACKSLASH, "BACKSLASH"},
      {221, SDLK_RIGHTBRACKET, "RIGHT_BRACKET"},
      {222, SDLK_QUOTE, "QUOTE"},
  };
  // SDL gives digits their ASCII values, so both columns advance together: 3 is code 51, SDLK_3
  // and NUMBER_3.
  for (int i = 0; i < 10; ++i) keys.push_back({'0' + i, SDLK_0 + i, fmt::format("NUMBER_{}", i)});
  // Codes use the capital letter and SDL the small one: i = 2 pairs 67 with SDLK_c. The inner
  // braces make a string of one character.
  for (int i = 0; i < 26; ++i) keys.push_back({'A' + i, SDLK_a + i, {static_cast<char>('A' + i)}});
  // Starts at 1 because SDL puts the keypad's 0 after its 9, while the codes put it first, at 96;
  // it has its own row above.
  for (int i = 0; i < 9; ++i) keys.push_back({97 + i, SDLK_KP_1 + i, fmt::format("NUMPAD_{}", i + 1)});
  for (int i = 0; i < 12; ++i) keys.push_back({112 + i, SDLK_F1 + i, fmt::format("F{}", i + 1)});
  return keys;
}

const std::vector<Key>& keys() {
  static const std::vector<Key> KEYS = listKeys();
  return KEYS;
}

}  // namespace

std::string keyName(int code) {
  for (const Key& key : keys()) {
    if (key.code == code) return key.name;
  }
  // A code without a row is shown as its number.
  return std::to_string(code);
}

std::optional<int> keyCodeOfSymbol(int symbol) {
  for (const Key& key : keys()) {
    if (key.symbol == symbol) return key.code;
  }
  return std::nullopt;
}

}  // namespace platform
