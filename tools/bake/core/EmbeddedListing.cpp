/*
 * Builds assembler text in one pass over the versions, as two strings that grow together: the
 * files' names and bytes, and a table of pointers to them. A last template joins both and ends the
 * table with a row of zeros.
 */
#include "bake/core/EmbeddedListing.h"

#include <fmt/format.h>

#include "bake/core/Job.h"

namespace bake {
namespace {

constexpr std::string_view FILE_TEMPLATE = R"(/* {version} */
.Lname{n}: .asciz "{name}"
.balign 16
.Lbegin{n}: .incbin "{path}"
.Lend{n}:
)";

// The table's rows are the `File` records of src/embedded/Embedded.cpp.
constexpr std::string_view LISTING_TEMPLATE = R"(.section .rodata
{files}
.section .data.rel.ro, "aw"
.balign 8
.globl tobrino_embedded_files
tobrino_embedded_files:
{rows}.dc.a 0, 0, 0
.section .note.GNU-stack, ""
)";

}  // namespace

std::string embeddedListing(const std::map<std::string, std::string>& versions) {
  using namespace fmt::literals;
  std::string files;
  std::string rows;
  int count = 0;
  for (const auto& [path, version] : versions) {
    if (!path.starts_with(EMBEDDED_FOLDER)) continue;
    files += fmt::format(FILE_TEMPLATE, "version"_a = version, "n"_a = count,
                         "name"_a = path.substr(EMBEDDED_FOLDER.size()), "path"_a = path);
    // `count` rises only here, after the file's own labels have used it, so row 0 points at
    // .Lname0, .Lbegin0 and .Lend0.
    rows += fmt::format(".dc.a .Lname{0}, .Lbegin{0}, .Lend{0}\n", count++);
  }
  return fmt::format(LISTING_TEMPLATE, "files"_a = files, "rows"_a = rows);
}

}  // namespace bake
