// The words of a command line, taken from left to right. What is lacking or malformed throws Error.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Geometry.h"
#include "game/Words.h"
#include "platform/PadControl.h"

namespace drive {

class Arguments {
 public:
  explicit Arguments(const std::string& line);

  [[nodiscard]] std::size_t size() const { return words_.size(); }

  std::string word();
  double number();
  // A whole number from 0 up.
  int count();
  engine::Vec2 point();
  platform::PadControl control();

  // A word of a closed set; `kind` names the set in the error.
  template <game::Word E>
  E oneOf(std::string_view kind) {
    const std::string text = word();
    if (const auto found = game::fromText<E>(text)) return *found;
    refuse(kind, text);
  }

 private:
  [[noreturn]] static void refuse(std::string_view kind, std::string_view text);

  template <class Number>
  Number parse(std::string_view kind, Number least, Number most);

  std::deque<std::string> words_;
};

}  // namespace drive
