/*
 * Keeps the parsed table in a singleton and looks texts up by key, then by current language. The
 * table must be set before the first lookup. The punctuation helpers need only the language, not
 * the table.
 */
#include "game/General/Traduction.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Missing.h"
#include "game/General/Lang.h"

namespace game::Traduction {
namespace {

// NOLINTNEXTLINE(bugprone-exception-escape): only the json's destructor, which may allocate as it unwinds.
struct Table : Singleton<Table> {
  nlohmann::json entries;
};

// Null for a key that the table lacks.
const nlohmann::json* findEntry(std::string_view key) {
  // Asking before the table is set throws, while an unknown key is only reported.
  if (!Table::hasInstance()) throw std::logic_error("the traduction is not initialized");
  const nlohmann::json& entries = Table::getInstance().entries;
  // The pointer leads into the table, so it must not be kept across a call of setJSONTrad.
  if (const auto entry = entries.find(key); entry != entries.end()) return &*entry;
  engine::reportMissing("text", key);
  return nullptr;
}

bool isChinese() { return Lang::getInstance().currentLang() == Language::zh; }

}  // namespace

// Malformed JSON throws before the assignment, so the earlier entries stay.
void setJSONTrad(std::string_view json) { Table::getInstance().entries = nlohmann::json::parse(json); }

std::string getTrad(std::string_view key) {
  const nlohmann::json* entry = findEntry(key);
  // A known key without the current language gives an empty text, not the key.
  return entry ? entry->value(toText(Lang::getInstance().currentLang()), "") : std::string(key);
}

std::string_view fullStop() { return isChinese() ? "\u3002" : "."; }

std::string labelled(std::string_view label, std::string_view value) {
  return isChinese() ? fmt::format("{}\uFF1A{}", label, value) : fmt::format("{}: {}", label, value);
}

std::string bracketed(std::string_view aside) {
  return isChinese() ? fmt::format("\uFF08{}\uFF09", aside) : fmt::format("({})", aside);
}

std::string getDedeExpression(std::string_view key) {
  const nlohmann::json* entry = findEntry(key);
  return entry ? entry->value("dede", "") : "";
}

}  // namespace game::Traduction
