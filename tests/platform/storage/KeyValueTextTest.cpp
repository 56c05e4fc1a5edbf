/*
 * Checks that the file a store flushes is byte for byte what the JSON library would write for the
 * same entries. Each case sends one set of entries down two paths: through a store and a save
 * folder into a file that is read back, and through a library tree that is dumped as text. A
 * second test compares the file with text written out by hand, so the layout is also pinned
 * without the library.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolder.h"
#include "platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// The text that the files have always had: the JSON library's tree of the values, laid out by the library
// with one space an indent, a whole number that a double holds exactly as an integer.
Json treeOf(const Value& value) {
  // One overload for each kind of content; lists and records call treeOf again for their items, so
  // nesting is followed to its full depth.
  struct Tree {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(bool flag) const { return flag; }
    Json operator()(const std::string& text) const { return text; }
    Json operator()(double number) const {
      // The bound keeps the cast below within the range of int64. NaN and the infinities fail it
      // and stay doubles, which the library dumps as null. So -0.0 becomes the integer 0, while
      // 0x1p53 + 2 is whole but over the bound and stays a double.
      const bool whole = std::abs(number) <= 0x1p53 && number == std::trunc(number);
      return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    Json operator()(const Value::List& items) const {
      Json json = Json::array();
      for (const Value& item : items) json.push_back(treeOf(item));
      return json;
    }
    Json operator()(const Value::Record& fields) const {
      Json json = Json::object();
      // The library's object sorts its names, so the order of the fields has no effect on the
      // text.
      for (const auto& [name, field] : fields) json[name] = treeOf(field);
      return json;
    }
  };
  return std::visit(Tree(), value.content());
}

std::string libraryTextOf(const KeyValueStore::Entries& entries) {
  // Without the replace handler dump throws on text that is not valid UTF-8, which some cases hold
  // on purpose. It ends without a newline, so one is added.
  return treeOf(Value::Record(entries.begin(), entries.end()))
             .dump(1, ' ', false, Json::error_handler_t::replace) +
         '\n';
}

// What a flush of these entries puts in the file.
std::string flushedTextOf(const KeyValueStore::Entries& entries) {
  // Declared first so that it is destroyed last, after the folder and the store that work inside
  // it.
  const TemporaryFolder temporary;
  SaveFolder folder(temporary.path(), Writing::onWait);
  KeyValueStore store(folder, "saved");
  for (const auto& [key, value] : entries) store.set(key, value);
  store.flush();
  folder.wait();
  // The wait has to come before this read. A missing file gives a text that is not JSON, so the
  // comparison fails and shows it.
  return readFile(temporary.path() / "saved.json").value_or("<absent>");
}

TEST(KeyValueTextTest, IsWhatTheJsonLibraryWritesForTheSameValues) {
  constexpr double INFINITE = std::numeric_limits<double>::infinity();
  const Value::Record unsorted{{"b", 1}, {"a", Value::List{Value(), 2}}, {"b", 3}, {"", "empty name"}};
  const std::vector<KeyValueStore::Entries> cases = {
      {},
      {{"coins", 5}},
      {{"null", Value()}, {"yes", true}, {"no", false}, {"empty", ""}},
      {{"zero", 0}, {"negative zero", -0.0}, {"negative", -7}, {"date", Date(1'741'780'800'123ms)}},
      {{"largest exact", 0x1p53}, {"lowest exact", -0x1p53}, {"beyond exact", 0x1p53 + 2}, {"huge", 1e300}},
      {{"tenth", 0.1}, {"half", -1.5}, {"tiny", 1e-7}, {"fraction", 123456.789}},
      {{"not a number", std::nan("")}, {"infinite", INFINITE}, {"below all", -INFINITE}},
      {{"quote", "say \"hi\""}, {"backslash", "C:\\saves"}, {"tab", "a\tb"}, {"line", "a\nb\rc"}},
      {{"controls", "\x01\x1f"}, {"delete", "\x7f"}, {"ke\"y", 1}, {"ke\\y", 2}},
      {{"accents", "Zoë 中"}, {"outside the plane", "\xf0\x9f\x8e\xae"}, {"clé", 1}},
      {{"invalid", "a\xff\xfe"}, {"cut short", "\xe4\xb8"}, {"lone", "\x80z"}, {"mixed", "a\xc3(b"}},
      {{"\xff", "invalid name"}, {"\t", "control name"}},
      {{"empty list", Value::List{}}, {"empty record", Value::Record{}}},
      {{"lists", Value::List{Value::List{1, "x", Value::List{}}, Value::List{"Zoë", 61.5, 9000, true}}}},
      {{"records", Value::List{unsorted, Value::Record{{"a", Value::Record{{"z", 1}, {"y", 2}}}}}}},
      {{"survival", Value::List{Value::List{Value::List{120, 30}, Value::List{0, 0}}}},
       {"unsorted", unsorted}},
  };
  for (const auto& entries : cases) {
    EXPECT_EQ(flushedTextOf(entries), libraryTextOf(entries)) << libraryTextOf(entries);
  }
}

TEST(KeyValueTextTest, LaysOutNestedValuesOneSpaceAnIndent) {
  const KeyValueStore::Entries entries = {
      {"a", Value::List{1, Value::List{}, Value::Record{{"b", true}}}}, {"c", Value::Record{}}, {"d", "x"}};
  EXPECT_EQ(flushedTextOf(entries),
            "{\n"
            " \"a\": [\n"
            "  1,\n"
            "  [],\n"
            "  {\n"
            "   \"b\": true\n"
            "  }\n"
            " ],\n"
            " \"c\": {},\n"
            " \"d\": \"x\"\n"
            "}\n");
}

}  // namespace
}  // namespace platform
