// The translations table: every visible word is a key that is looked up when its text is built.
#pragma once

#include <string>
#include <string_view>

namespace game::Traduction {

// Takes the table: a JSON object from key to an object from language code to text.
void setJSONTrad(std::string_view json);

// The text in the current language. A key that the table lacks is reported as missing and gives itself.
std::string getTrad(std::string_view key);

// The marks of the current language where the game builds a sentence of its texts: Chinese has wide ones,
// which take no space after them.
std::string_view fullStop();
std::string labelled(std::string_view label, std::string_view value);  // "SOUND: ON"
std::string bracketed(std::string_view aside);                         // "(...)"

// The portrait that goes with a line of dialogue; empty when it has none.
std::string getDedeExpression(std::string_view key);

}  // namespace game::Traduction
