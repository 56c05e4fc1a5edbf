#include "embedded/Embedded.h"

namespace embedded {

/// One row of the table that the baker writes in embedded.s. A row without a name ends the table.
struct File {
  const char* name;
  const std::byte* begin;
  const std::byte* end;
};

extern "C" const File tobrino_embedded_files[];

std::span<const std::byte> find(std::string_view fileName) {
  for (const File* file = tobrino_embedded_files; file->name != nullptr; ++file) {
    if (fileName == file->name) return {file->begin, file->end};
  }
  return {};
}

}  // namespace embedded
