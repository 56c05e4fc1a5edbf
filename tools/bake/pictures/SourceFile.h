// One parsed picture source, with the files that it includes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/core/Error.h"
#include "bake/core/Files.h"
#include "bake/pictures/Node.h"

namespace bake {

class SourceFile {
 public:
  /// The properties of one CSS class.
  struct Style {
    std::string name;
    Attributes properties;
  };

  explicit SourceFile(fs::path file);
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  /// Looks in this file, then in what it includes, the latest first.
  const Node* findPart(std::string_view id) const;
  const Node* findSkin(std::string_view id) const;

  fs::path path;
  std::string contentDigest;
  Node root;
  std::vector<Style> styles;
  /// Everything included, directly or not, each after what it includes in turn; last, this file.
  std::vector<const SourceFile*> closure;

 private:
  using Index = std::map<std::string, const Node*, std::less<>>;

  void declare(const Node& node);
  void indexNested(const Node& node);
  void readStyles(const Node& node);
  const Node* find(Index SourceFile::*index, std::string_view id) const;

  Index parts_;
  Index skins_;
};

Place placeOf(const Node& node);

/// Loads each file of an art folder once. What it returns lives as long as it does.
class SourceLibrary {
 public:
  explicit SourceLibrary(fs::path art) : art_(std::move(art)) {}

  const SourceFile& load(const fs::path& file);

 private:
  std::vector<fs::path> includedBy(const SourceFile& source) const;

  fs::path art_;
  std::map<fs::path, std::unique_ptr<SourceFile>> files_;
};

}  // namespace bake
