/*
 * Turns saved values into the store's form and back, and carries out each key's rule. An
 * assignment goes through encode() into the store, then to a flush unless the key is lazy, and
 * last to the rule's callback. read() goes the other way through the decode() overloads, which
 * check type and shape, and then through the rule's own test. Neither read() nor restoreDefault()
 * runs the callback, so their callers must apply the value themselves where that matters.
 */
#include "game/General/Data/Saved.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "game/General/Data/ArcadeScores.h"
#include "game/General/Data/LevelProgress.h"
#include "game/General/Data/Settings.h"
#include "platform/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace game {
namespace {

using platform::Value;

// A string is a range as well, but has to be stored as one text and not as a list of characters.
template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string>;

template <class T>
Value encode(const T& value) {
  if constexpr (Word<T>) {
    return toText(value);
  } else if constexpr (std::same_as<T, ArcadeScore>) {
    return Value::List{value.name, value.seconds, value.score, value.isNew ? 1 : 0};
  } else if constexpr (List<T>) {
    Value::List items;
    for (const auto& item : value) items.push_back(encode(item));
    return items;
  } else {
    return value;
  }
}

template <class T>
bool take(const std::optional<T>& found, T& into) {
  if (found) into = *found;
  return found.has_value();
}

// Each is false for a value of another type or shape.
bool decode(const Value& value, bool& into) { return take(value.asBool(), into); }
// Counts stop at the largest int, but a file may hold more: a number beyond an int's range is read as the
// nearest int, for the key's rule to judge, rather than lost.
bool decode(const Value& value, int& into) {
  const auto number = value.asNumber();
  if (!number) return false;
  constexpr double LOWEST = std::numeric_limits<int>::min(), LARGEST = std::numeric_limits<int>::max();
  // Clamped before the cast, since casting a double beyond int's range is undefined. A stored
  // 3000000000 becomes 2147483647, and 2.9 becomes 2.
  into = static_cast<int>(std::clamp(std::trunc(*number), LOWEST, LARGEST));
  return true;
}
// A wide count, such as the coins, is kept to the unit as far as the file's numbers hold it.
bool decode(const Value& value, std::int64_t& into) {
  const auto number = value.asNumber();
  if (!number) return false;
  constexpr auto LARGEST = static_cast<double>(LARGEST_EXACT_COUNT);
  into = static_cast<std::int64_t>(std::clamp(std::trunc(*number), -LARGEST, LARGEST));
  return true;
}
bool decode(const Value& value, double& into) { return take(value.asNumber(), into); }
bool decode(const Value& value, std::string& into) { return take(value.asText(), into); }
bool decode(const Value& value, Date& into) { return take(value.asDate(), into); }

template <Word E>
bool decode(const Value& value, E& into) {
  return take(fromText<E>(value.asText().value_or("")), into);
}

bool decode(const Value& value, ArcadeScore& into) {
  const Value::List* fields = value.asList();
  // The fields stand in the order in which encode() writes them: name, seconds, score, new or not.
  if (!fields || fields->size() != 4) return false;
  into.isNew = (*fields)[3].asInt() == 1;
  return decode((*fields)[0], into.name) && decode((*fields)[1], into.seconds) &&
         decode((*fields)[2], into.score);
}

template <List T>
bool decode(const Value& value, T& into) {
  const Value::List* items = value.asList();
  if (!items) return false;
  // A vector takes the stored length; a fixed array cannot, so a list of another length is refused
  // below.
  if constexpr (requires { into.resize(0); }) into.resize(items->size());
  if (items->size() != into.size()) return false;
  for (std::size_t i = 0; i < into.size(); ++i) {
    if (!decode((*items)[i], into[i])) return false;
  }
  return true;
}

}  // namespace

template <class T>
Saved<T>::Saved(SaveFile& file, std::string name, T initial, SaveRule<T> rule)
    : SavedKey(file, std::move(name), rule.group, rule.reset),
      initial_(initial),
      value_(std::move(initial)),
      rule_(std::move(rule)) {}

template <class T>
Saved<T>& Saved<T>::operator=(const T& value) {
  // An unchanged value also skips the callback, but only under onChange. With the other two modes,
  // assigning the same value again runs everything below.
  if (value == value_ && rule_.write == Write::onChange) return *this;
  value_ = value;
  write();
  if (rule_.write != Write::lazily) file_.saveSharedObject();
  if (rule_.then) rule_.then();
  return *this;
}

template <class T>
void Saved<T>::read() {
  if (!isStored()) return;
  // Decoded into a temporary, because a list may fail halfway, with some items already filled in.
  // value_ changes only when the whole value has passed.
  T stored{};
  if (decode(file_.store().get(key), stored) && (!rule_.valid || rule_.valid(stored))) {
    value_ = std::move(stored);
  } else {
    platform::log("The saved value of \"{}\" is damaged; its default is used", key);
  }
}

template <class T>
void Saved<T>::write() const {
  file_.store().set(key, encode(value_));
}

template <class T>
void Saved<T>::writeDefault() const {
  file_.store().set(key, encode(initial_));
}

// The member templates are defined in this file alone, so a type that is not listed here fails to
// link.
template class Saved<bool>;
template class Saved<int>;
template class Saved<std::int64_t>;
template class Saved<double>;
template class Saved<std::string>;
template class Saved<Date>;
template class Saved<Difficulty>;
template class Saved<Pyjama>;
template class Saved<Settings::KeyMap>;
template class Saved<LevelProgress::SurvivalRecords>;
template class Saved<std::vector<ArcadeScore>>;

}  // namespace game
