/*
 * Splits the words into a map from which each read extracts its entry, so whatever is left at
 * `finish` was never asked for.
 */
#include "drive/Fields.h"

#include "drive/Error.h"

namespace drive {

Fields::Fields(Arguments& words) {
  while (words.size() > 0) {
    const std::string word = words.word();
    const std::size_t sign = word.find('=');
    if (sign == std::string::npos) throw Error("not a field=value: " + word);
    // The first sign splits: `a=b=c` gives `a` the value `b=c`. A repeated name keeps its last
    // value.
    values_[word.substr(0, sign)] = word.substr(sign + 1);
  }
}

double Fields::number(const std::string& name, double usual) {
  const auto field = values_.extract(name);
  if (!field) return usual;
  const std::string& text = field.mapped();
  return text == "true" ? 1 : text == "false" ? 0 : Arguments(text).number();
}

void Fields::finish() const {
  if (!values_.empty()) throw Error("unknown field: " + values_.begin()->first);
}

}  // namespace drive
