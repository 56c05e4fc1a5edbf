/*
 * Parses an SVG file into a tree of nodes, indexes that tree by id and collects its CSS classes.
 * The library loads each file once, loads whatever it includes, and then gives it a closure, the
 * ordered list of files that lookups walk from the back. The indexes hold pointers into the tree,
 * so the tree must be complete before indexing starts and must not change afterwards. Lookups by
 * id find nothing until the closure is set, which is the last step of loading.
 */
#include "bake/pictures/SourceFile.h"

#include <algorithm>
#include <ranges>

#include <pugixml.hpp>

#include "bake/core/Digest.h"
#include "bake/pictures/Values.h"

namespace bake {
namespace {

constexpr std::string_view SHARED_STYLE = "common/style.svg";

class Reader {
 public:
  Reader(const SourceFile& file, std::string_view text) : file_(file), text_(text) {}

  Node document() {
    pugi::xml_document document;
    // Whitespace between elements has to survive parsing, because it counts inside text elements;
    // element() drops it everywhere else.
    const auto result =
        document.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) throw Error(Place{file_.path, lineAt(result.offset)}, result.description());
    if (!document.child("svg")) throw Error(file_.path, "the outermost element must be <svg>");
    return element(document.child("svg"), false);
  }

 private:
  Node element(pugi::xml_node xml, bool nested) {
    // The line is worked out before the children are visited, which keeps the offsets passed to
    // lineAt() rising.
    Node node{.tag = xml.name(), .file = &file_, .line = lineAt(xml.offset_debug()), .nested = nested};
    for (const auto attribute : xml.attributes()) {
      const std::string name = attribute.name() == std::string_view("xlink:href") ? "href" : attribute.name();
      if (node.attributes.find(name)) throw Error(placeOf(node), fmt::format("'{}' is written twice", name));
      node.attributes.push_back({name, attribute.value()});
      // Chained over the values in written order; attribute names do not enter into it.
      node.fingerprint = scramble(node.fingerprint, attribute.value());
    }
    const bool showsText = node.tag == "text" || node.tag == "tspan";
    for (const auto child : xml.children()) {
      if (child.type() == pugi::node_element) {
        // Direct children of the outermost svg, or of a defs directly in it, are not nested. Below
        // any other element the flag is set and stays set further down.
        node.children.push_back(element(child, nested || (node.tag != "svg" && node.tag != "defs")));
      } else if (node.tag == "style" || node.tag == "tracks") {
        node.text += child.value();
      } else if (showsText || !trimmed(child.value()).empty()) {
        node.children.push_back(
            {.text = child.value(), .file = &file_, .line = lineAt(child.offset_debug())});
      }
    }
    return node;
  }

  /// Offsets are asked for in rising order.
  int lineAt(std::ptrdiff_t offset) {
    // Counting resumes where the last call stopped, so the text is scanned only once in total. A
    // smaller offset than before would just get the line already reached.
    for (; counted_ < std::min(offset, std::ssize(text_)); ++counted_) line_ += text_[counted_] == '\n';
    return line_;
  }

  const SourceFile& file_;
  std::string_view text_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

std::string withoutComments(std::string css) {
  for (auto start = css.find("/*"); start != std::string::npos; start = css.find("/*")) {
    css.erase(start, std::min(css.find("*/", start), css.size()) + 2 - start);
  }
  return css;
}

/// The brace that closes the one at `open`, passing over those of expressions.
std::size_t closingBrace(std::string_view css, std::size_t open) {
  int depth = 0;
  // If `open` is npos the loop is skipped and the result is npos, so readStyles() catches a
  // missing opening brace with the same test as a missing closing one.
  for (auto at = open; at < css.size(); ++at) {
    depth += (css[at] == '{') - (css[at] == '}');
    if (depth == 0) return at;
  }
  return std::string_view::npos;
}

}  // namespace

Place placeOf(const Node& node) { return {node.file->path, node.line}; }

SourceFile::SourceFile(fs::path file) : path(std::move(file)) {
  const std::string text = readFile(path);
  contentDigest = digest({text});
  root = Reader(*this, text).document();
  // Ids at the top level go in first and must be unique. Nested ids follow and give way to those
  // already present.
  for (const Node& node : root.children) declare(node);
  indexNested(root);
}

void SourceFile::declare(const Node& node) {
  if (node.tag == "style") readStyles(node);
  if (node.tag == "defs") {
    for (const Node& child : node.children) declare(child);
  }
  const auto* id = node.attributes.find("id");
  // Skins have an index of their own, so a skin and a part may share an id.
  if (id && !(node.tag == "skin" ? skins_ : parts_).emplace(*id, &node).second) {
    throw Error(placeOf(node), fmt::format("'{}' is defined twice", *id));
  }
}

void SourceFile::indexNested(const Node& node) {
  for (const Node& child : node.children) {
    // A skin's own parts are found only where it is worn.
    const auto* id = child.attributes.find("id");
    // emplace() keeps an existing entry, so among equal ids the top-level one wins, then the first
    // in document order. Only the direct children of a skin are passed over here.
    if (id && node.tag != "skin" && child.tag != "skin") parts_.emplace(*id, &child);
    indexNested(child);
  }
}

void SourceFile::readStyles(const Node& node) {
  const std::string text = withoutComments(node.text);
  // Each turn consumes one rule. ".a, .b { fill: red }" appends two styles, "a" and "b", each with
  // its own copy of the properties.
  for (std::string_view css = trimmed(text); !css.empty();) {
    const auto open = css.find('{');
    const auto close = closingBrace(css, open);
    if (close == std::string_view::npos) throw Error(placeOf(node), "a style lacks a brace");
    Attributes properties;
    for (const std::string_view declaration : split(css.substr(open + 1, close - open - 1), ";")) {
      const auto colon = declaration.find(':');
      if (colon == std::string_view::npos) throw Error(placeOf(node), "a style lacks a colon");
      properties.set(trimmed(declaration.substr(0, colon)),
                     std::string(trimmed(declaration.substr(colon + 1))));
    }
    for (const auto& selector : split(css.substr(0, open), ",")) {
      // split() yields no empty pieces, so there is a first character to look at.
      if (selector[0] != '.' || selector.find_first_of(" .#>:", 1) != std::string::npos) {
        throw Error(placeOf(node), fmt::format("'{}' is not a class selector", selector));
      }
      styles.push_back({selector.substr(1), properties});
    }
    css = trimmed(css.substr(close + 1));
  }
}

const Node* SourceFile::find(Index SourceFile::*index, std::string_view id) const {
  // The file itself is last in its closure, so its own ids hide included ones, and later includes
  // hide earlier ones.
  for (auto file = closure.rbegin(); file != closure.rend(); ++file) {
    if (const auto found = ((*file)->*index).find(id); found != ((*file)->*index).end()) return found->second;
  }
  return nullptr;
}

const Node* SourceFile::findPart(std::string_view id) const { return find(&SourceFile::parts_, id); }

const Node* SourceFile::findSkin(std::string_view id) const { return find(&SourceFile::skins_, id); }

const SourceFile& SourceLibrary::load(const fs::path& file) {
  // The canonical path makes different spellings of one file share an entry. The reference
  // survives the recursive calls below because inserting into a std::map moves no elements.
  auto& source = files_[fs::weakly_canonical(file)];
  // An entry without a closure is still being loaded further up the call stack, so reaching it
  // again means a cycle.
  if (source && source->closure.empty()) throw Error(file, "includes itself, directly or not");
  if (source) return *source;
  source = std::make_unique<SourceFile>(file.lexically_normal());
  std::vector<const SourceFile*> closure;
  for (const auto& included : includedBy(*source)) {
    // If A includes B and C, which both include D, the closure becomes D, B, C, A: D is added
    // once, ahead of both its users.
    for (const SourceFile* needed : load(included).closure) {
      if (std::ranges::find(closure, needed) == closure.end()) closure.push_back(needed);
    }
  }
  closure.push_back(source.get());
  source->closure = std::move(closure);
  return *source;
}

std::vector<fs::path> SourceLibrary::includedBy(const SourceFile& source) const {
  std::vector<fs::path> files;
  const auto add = [&](const fs::path& file) {
    // The test for equivalence lets a file sit in a folder that it includes, and keeps the shared
    // style from including itself.
    if (fs::exists(file) && !fs::equivalent(file, source.path)) files.push_back(file);
  };
  // Coming first makes the shared style the last place that a lookup tries. A folder without one
  // is accepted.
  add(art_ / SHARED_STYLE);
  for (const Node& node : source.root.children) {
    if (node.tag != "include") continue;
    const std::string href = node.attributes.get("href");
    const fs::path beside = source.path.parent_path() / href;
    const fs::path target = fs::exists(beside) ? beside : art_ / href;
    // An empty href would otherwise resolve to the source's own folder and include all of it.
    if (href.empty() || !fs::exists(target)) throw Error(placeOf(node), fmt::format("no file '{}'", href));
    std::ranges::for_each(fs::is_directory(target) ? listFiles(target, ".svg") : std::vector{target}, add);
  }
  return files;
}

}  // namespace bake
