// An element or a run of text of a picture source, as it was written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class SourceFile;

struct Attribute {
  std::string name;
  std::string value;
};

/// A short list in the order of writing.
struct Attributes : std::vector<Attribute> {
  const std::string* find(std::string_view name) const {
    for (const auto& attribute : *this) {
      if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
  }

  std::string get(std::string_view name, std::string_view fallback = {}) const {
    const auto* value = find(name);
    return std::string(value ? *value : fallback);
  }

  void remove(std::string_view name) {
    std::erase_if(*this, [name](const Attribute& attribute) { return attribute.name == name; });
  }

  void set(std::string_view name, std::string value) {
    remove(name);
    push_back({std::string(name), std::move(value)});
  }
};

struct Node {
  /// Empty for text.
  std::string tag;
  /// Of a run of text, a <style> or a <tracks>.
  std::string text;
  Attributes attributes;
  std::vector<Node> children;
  const SourceFile* file = nullptr;
  int line = 0;
  /// Inside another element than <svg> or its <defs>.
  bool nested = false;
  /// The seed of this element's chance. It depends on its attributes alone, so other edits leave it be.
  std::uint64_t fingerprint = 0;

  /// The first element with that id at any depth, skins aside.
  const Node* descendant(std::string_view id) const {
    for (const Node& child : children) {
      if (child.hasId(id)) return &child;
      if (const Node* found = child.tag == "skin" ? nullptr : child.descendant(id)) return found;
    }
    return nullptr;
  }

  bool hasId(std::string_view id) const {
    const auto* own = attributes.find("id");
    return own && *own == id;
  }
};

}  // namespace bake
