// The field=value words of a command. Reading a field uses it up, so that a misspelt one is noticed.
#pragma once

#include <map>
#include <string>

#include "drive/Arguments.h"

namespace drive {

class Fields {
 public:
  // Takes all the words that are left.
  explicit Fields(Arguments& words);

  double number(const std::string& name, double usual);
  bool flag(const std::string& name) { return number(name, 0) != 0; }
  // The fields x and y.
  engine::Vec2 place(engine::Vec2 usual) { return {number("x", usual.x), number("y", usual.y)}; }

  template <game::Word E>
  E word(const std::string& name, E usual) {
    const auto field = values_.extract(name);
    return field ? Arguments(field.mapped()).oneOf<E>(name) : usual;
  }

  // Throws Error if a field has not been read.
  void finish() const;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace drive
